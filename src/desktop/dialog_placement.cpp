#include "desktop/dialog_placement.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

// Room beside the title text: the window icon on one side, and close,
// maximise and minimise buttons with margins on the other, as the common
// window managers draw them.
constexpr int kTitleBarRoom = 160;

} // namespace

int DialogPlacement::titleWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void DialogPlacement::fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    auto* room = new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                 QSizePolicy::Expanding);
    grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
}

void DialogPlacement::centreOver(QDialog& dialog, const QWidget* owner)
{
    const QWidget* window = owner ? owner->window() : nullptr;
    QRect area;
    if (window && window->isVisible()) {
        area = window->frameGeometry();
    } else {
        const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    const QSize size = dialog.frameGeometry().size().expandedTo(dialog.sizeHint());
    dialog.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}
