#pragma once

// A driverless colour printer on this machine for the tests of the printing
// side: ippeveprinter (cups-ipp-utils) taking PWG or Apple raster, keeping
// every document it receives in a folder and printing nothing. It wants a
// D-Bus connection even when it announces nothing, so it gets a bus daemon
// of its own. Tests skip, with the reason, where either cannot start.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

class DriverlessPrinter
{
public:
    ~DriverlessPrinter()
    {
        for (QProcess* process : {&m_printer, &m_bus}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
        }
    }

    // Starts the printer, taking `format` ("image/pwg-raster" or
    // "image/urf"); empty when it runs, or why not.
    QString start(const QString& format)
    {
        const QString program = QStringLiteral("/usr/sbin/ippeveprinter");
        if (!QFileInfo(program).isExecutable())
            return QStringLiteral("no ippeveprinter (cups-ipp-utils) at ") + program;
        QDir().mkpath(received());
        QFile::setPermissions(m_root.path(), QFileDevice::Permissions(0x7755));

        const QString bus = QStringLiteral("unix:path=") + m_root.filePath(QStringLiteral("bus"));
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--address=") + bus});
        if (!m_bus.waitForStarted(10000))
            return QStringLiteral("no D-Bus daemon (dbus) could start for ippeveprinter");
        const QDeadlineTimer busUp(10000);
        while (!QFileInfo::exists(m_root.filePath(QStringLiteral("bus"))) && !busUp.hasExpired())
            QThread::msleep(50);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus);
        m_printer.setProcessEnvironment(env);
        m_printer.setProcessChannelMode(QProcess::MergedChannels);
        // A port of this process's own, so that tests running at once do not meet.
        m_port = 20000 + int(::getpid() % 20000);
        m_printer.start(program, {QStringLiteral("-n"), QStringLiteral("localhost"),
                                  QStringLiteral("-p"), QString::number(m_port),
                                  QStringLiteral("-s"), QStringLiteral("10,10"),
                                  QStringLiteral("-f"), format, QStringLiteral("-k"),
                                  QStringLiteral("-d"), received(), QStringLiteral("-c"),
                                  QStringLiteral("/bin/true"), QStringLiteral("-r"),
                                  QStringLiteral("off"), QStringLiteral("-M"),
                                  QStringLiteral("Estudio"), QStringLiteral("-m"),
                                  QStringLiteral("P900"), QStringLiteral("Estudio P900")});
        if (!m_printer.waitForStarted(10000))
            return QStringLiteral("ippeveprinter could not start");
        // Give it a moment to listen, or to say why it cannot.
        if (m_printer.waitForFinished(1500))
            return QStringLiteral("ippeveprinter ended at once: ") +
                   QString::fromLocal8Bit(m_printer.readAll());
        return {};
    }

    QString uri() const { return QStringLiteral("ipp://localhost:%1/ipp/print").arg(m_port); }

    // The folder of the documents the printer received, one file each.
    QString received() const { return m_root.filePath(QStringLiteral("received")); }

    // The documents received so far, oldest first.
    QStringList documents() const
    {
        const QDir folder(received());
        QStringList paths;
        for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.pwg"),
                                                           QStringLiteral("*.urf")},
                                                          QDir::Files, QDir::Time | QDir::Reversed))
            paths << file.filePath();
        return paths;
    }

private:
    QTemporaryDir m_root;
    QProcess m_bus;
    QProcess m_printer;
    int m_port = 0;
};
