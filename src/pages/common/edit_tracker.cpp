/*
 * Keeps the recorded texts of two tracked fields along with the changed, edited and baseline
 * flags. track records a field's text, noteEdit compares the field's current text with that
 * record, and revert or saved reset the flags to the baseline. Fields are held through QPointer,
 * so a destroyed field is skipped and never read or written.
 */
#include "pages/common/edit_tracker.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

bool isTextField(const QWidget* field)
{
    return qobject_cast<const QLineEdit*>(field) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(field) != nullptr;
}

QString textOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    return {};
}

void setTextOf(QWidget* field, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        plain->setPlainText(text);
}

} // namespace

EditTracker::EditTracker(QObject* parent) : QObject(parent) {}

void EditTracker::initialise(bool baseline)
{
    m_baseline = baseline;
    m_changed = baseline;
    m_edited = false;
}

bool EditTracker::track(int number, QWidget* field)
{
    Tracked* tracked = trackedAt(number);
    if (tracked == nullptr || !isTextField(field))
        return false;
    tracked->field = field;
    tracked->recorded = textOf(field);
    return true;
}

void EditTracker::noteEdit(int number)
{
    const Tracked* tracked = trackedAt(number);
    // Once edited, no further comparison is needed, because the flag stays set until initialise,
    // revert or saved clears it.
    if (m_edited || tracked == nullptr || tracked->field.isNull())
        return;
    if (textOf(tracked->field) != tracked->recorded)
        setChanged();
}

void EditTracker::revert()
{
    m_changed = m_baseline;
    m_edited = false;
    // A field that was destroyed keeps its recorded text, but nothing is written back to it.
    for (Tracked& tracked : m_tracked) {
        if (!tracked.field.isNull())
            setTextOf(tracked.field, tracked.recorded);
    }
}

void EditTracker::saved(bool baseline, const QString& text1, const QString& text2)
{
    m_baseline = baseline;
    m_changed = baseline;
    m_edited = false;
    // Indices 0 and 1 are fields 1 and 2. Only the texts that later edits are compared with
    // change; the widgets themselves are not touched.
    m_tracked[0].recorded = text1;
    m_tracked[1].recorded = text2;
}

EditTracker::Tracked* EditTracker::trackedAt(int number)
{
    // Numbers are 1-based: 1 maps to m_tracked[0] and 2 to m_tracked[1], while 0, 3 or a negative
    // number gives null.
    if (number < 1 || number > static_cast<int>(m_tracked.size()))
        return nullptr;
    return &m_tracked[number - 1];
}
