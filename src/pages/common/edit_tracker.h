#pragma once

// Whether the file name and comment fields of a page have changed since the
// page was opened or last saved; pages refuse to print or realign while they
// have. The tracker only compares texts and keeps the flag: the page tells it
// about every edit (noteEdit) and about changes of its own (setChanged).
// Tracked fields are line edits or plain-text edits.

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

class QWidget;

class EditTracker : public QObject
{
    Q_OBJECT

public:
    explicit EditTracker(QObject* parent = nullptr);

    // changed := baseline := `baseline`. A page opened for a new file passes
    // true: it counts as changed until saved.
    void initialise(bool baseline);

    // Remembers `field` as tracked field `number` (1 or 2) and records its
    // current text. False for any other number or an unsupported widget.
    [[nodiscard]] bool track(int number, QWidget* field);

    void setChanged()
    {
        m_changed = true;
        m_edited = true;
    }
    bool isChanged() const { return m_changed; }
    // Whether the user changed anything since the page was opened, reverted
    // or saved. Unlike isChanged(), a page opened for a new file is not
    // edited until the user does something on it.
    bool isEdited() const { return m_edited; }

    // Called on every text change of tracked field `number`: a text that
    // differs from the recorded one marks the page changed. Once changed, the
    // page stays so even when the text is typed back.
    void noteEdit(int number);

    // changed := baseline, and both fields get their recorded texts back.
    void revert();

    // After a save: changed := baseline := `baseline`, and `text1` and
    // `text2` become the recorded texts of fields 1 and 2. They may come
    // from another page that saved on this page's behalf.
    void saved(bool baseline, const QString& text1, const QString& text2);

private:
    struct Tracked
    {
        QPointer<QWidget> field;
        QString recorded;
    };

    Tracked* trackedAt(int number);

    std::array<Tracked, 2> m_tracked;
    bool m_baseline = true;
    bool m_changed = true;
    bool m_edited = false;
};
