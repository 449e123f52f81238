#pragma once

// Collects the warnings the program writes through Qt's message handler (to
// standard error, outside tests) while it lives, instead of printing them.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

class WarningLog
{
public:
    WarningLog() { m_previous = qInstallMessageHandler(&WarningLog::collect); }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    // The lines written so far, and none afterwards.
    QStringList take() { return std::exchange(lines(), {}); }

private:
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            lines() << text;
    }

    QtMessageHandler m_previous = nullptr;
};
