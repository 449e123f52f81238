#include "pages/common/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Beyond this a form would no longer fit any screen: the scrolled window
// still shows all of it, but a caption may then be cut.
constexpr double kLargestFactor = 3.0;
// A caption short of its room by less than this loses no more than the
// edge of a letter's shading: the form keeps the size it was drawn at.
constexpr double kTolerance = 1.02;

double ratio(int needed, int given)
{
    return given > 0 ? double(needed) / given : 1.0;
}

// The caption as drawn: each line's width, the mnemonic's '&' not shown.
QSize textSize(const QString& caption, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QStringList lines = QString(caption).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, int(lines.size()) * metrics.height()};
}

double labelFactor(const QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return 1.0;
    const QRect room = label.contentsRect();
    if (label.wordWrap())
        return ratio(label.heightForWidth(label.width()), label.height());
    const QSize needed = textSize(label.text(), label.font());
    return std::max(ratio(needed.width(), room.width()), ratio(needed.height(), room.height()));
}

double buttonFactor(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return 1.0;
    // Check and radio boxes are as wide as their text; a push button's own
    // minimum width says nothing about its caption, so only its text counts.
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        return ratio(button.sizeHint().width(), button.width());
    const QFontMetrics metrics(button.font());
    int needed = textSize(button.text(), button.font()).width() + 2 * metrics.averageCharWidth();
    if (!button.icon().isNull())
        needed += button.iconSize().width();
    return ratio(needed, button.width());
}

double groupFactor(const QGroupBox& group)
{
    if (group.title().isEmpty())
        return 1.0;
    QString title = group.title();
    title.remove(QLatin1Char('&'));
    const QFontMetrics metrics(group.font());
    return ratio(metrics.horizontalAdvance(title) + 2 * metrics.averageCharWidth(), group.width());
}

void growChildren(QWidget& parent, double factor)
{
    const auto scaled = [factor](int v) { return int(std::lround(v * factor)); };
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        child->setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()),
                           scaled(place.height()));
        growChildren(*child, factor);
    }
}

} // namespace

double CaptionFit::factorFor(const QWidget& form)
{
    double factor = 1.0;
    for (const QLabel* label : form.findChildren<QLabel*>())
        factor = std::max(factor, labelFactor(*label));
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        factor = std::max(factor, buttonFactor(*button));
    for (const QGroupBox* group : form.findChildren<QGroupBox*>())
        factor = std::max(factor, groupFactor(*group));
    return factor <= kTolerance ? 1.0 : std::min(factor, kLargestFactor);
}

void CaptionFit::grow(QWidget& form, double factor)
{
    if (factor <= 1.0)
        return;
    growChildren(form, factor);
    const QSize size(int(std::lround(form.width() * factor)),
                     int(std::lround(form.height() * factor)));
    form.resize(size);
}

void CaptionFit::apply(QWidget& form)
{
    grow(form, factorFor(form));
}
