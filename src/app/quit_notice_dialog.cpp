#include "app/quit_notice_dialog.h"

#include "desktop/message_box.h"
#include "files/registry_settings.h"
#include "pages/common/caption_fit.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "ui_quit_notice_dialog.h"

#include <QStyle>

namespace {

constexpr int kNoticeSwitchedOff = 1;
constexpr int kIconSide = 32;

} // namespace

QuitNoticeDialog::QuitNoticeDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::QuitNoticeDialog>())
{
    m_ui->setupUi(this);
    CaptionFit::apply(*this);
    setFixedSize(size());
    setWindowTitle(tableText(Str::ProductTitle));
    m_ui->icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSide, kIconSide));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QuitNoticeDialog::~QuitNoticeDialog() = default;

bool QuitNoticeDialog::noMoreNotice() const
{
    return m_ui->noMoreNotice->isChecked();
}

bool QuitNoticeDialog::ConfirmQuit(QWidget* owner, RegistrySettings& settings,
                                   const QString& modelFolder)
{
    if (settings.ReadQuitAttentionFlag() == kNoticeSwitchedOff)
        return true;
    // Without a selected printer there is no model whose files could be in force.
    if (modelFolder.isEmpty())
        return true;
    const std::optional<QString> grayBalance =
        settings.ReadFileChoice(modelFolder, AdjustmentKind::Ton);
    if (!grayBalance || grayBalance->isEmpty())
        return true;

    QuitNoticeDialog notice(owner);
    if (notice.exec() != QDialog::Accepted)
        return false;
    // A flag that cannot be stored means the notice comes back next time,
    // which the user hears now; they have said OK, so the program quits all
    // the same.
    if (notice.noMoreNotice() && !settings.SetQuitAttentionFlag())
        showMessage(owner, Str::CannotWriteRegistry);
    return true;
}
