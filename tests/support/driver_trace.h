#pragma once

// Reads what the substitute driver-extension library did: with QXSET32_TRACE
// set, every call it receives appends a line "<export> <details> -> <result>"
// to the trace file, and QXSET32_FAIL=<export> makes that export fail. Set
// for the lifetime of the object.

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class DriverTrace
{
public:
    DriverTrace() { qputenv("QXSET32_TRACE", path().toLocal8Bit()); }
    ~DriverTrace()
    {
        qunsetenv("QXSET32_TRACE");
        qunsetenv("QXSET32_FAIL");
    }
    DriverTrace(const DriverTrace&) = delete;
    DriverTrace& operator=(const DriverTrace&) = delete;

    void failExport(const char* name) { qputenv("QXSET32_FAIL", name); }

    // The calls so far, and a fresh start.
    QStringList take()
    {
        QFile file(path());
        QStringList lines;
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QFile::remove(path());
        return lines;
    }

private:
    QString path() const { return m_dir.filePath(QStringLiteral("trace")); }

    QTemporaryDir m_dir;
};
