/*
 * Each factory fills the private constructor with the fields its kind needs, so a Question or a
 * refused name never carries a file name.
 */
#include "files/file_outcome.h"

FileOutcome::FileOutcome(Kind kind, int message, const QString& fileName, bool nameAtFault)
    : m_kind(kind), m_message(message), m_fileName(fileName), m_nameAtFault(nameAtFault)
{
}

FileOutcome FileOutcome::done(int notice, const QString& fileName)
{
    return FileOutcome(Kind::Done, notice, fileName, false);
}

FileOutcome FileOutcome::failed(int message, const QString& fileName)
{
    return FileOutcome(Kind::Failed, message, fileName, false);
}

// Failed like any failure, but with no file name; nameAtFault sends the page back to the typed
// name.
FileOutcome FileOutcome::nameRefused(int message)
{
    return FileOutcome(Kind::Failed, message, QString(), true);
}

FileOutcome FileOutcome::question(int message)
{
    return FileOutcome(Kind::Question, message, QString(), false);
}
