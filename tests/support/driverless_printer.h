#pragma once

// A driverless colour printer on this machine for the tests of the printing
// side: ippeveprinter (cups-ipp-utils) taking PWG or Apple raster, keeping
// every document it receives in a folder and printing nothing. It wants a
// D-Bus connection even when it announces nothing, so it gets a bus daemon
// of its own. Tests skip, with the reason, where either is not installed;
// anything else that keeps the printer from answering fails the test.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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

    // Why the printer cannot run on this machine at all (a program is not
    // installed), or empty.
    static QString unavailable()
    {
        if (!QFileInfo(kProgram).isExecutable())
            return QStringLiteral("no ippeveprinter (cups-ipp-utils) at ") + kProgram;
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return QStringLiteral("no dbus-daemon (dbus) for ippeveprinter");
        return {};
    }

    // Starts the printer, taking `format` ("image/pwg-raster" or
    // "image/urf"), and waits until it answers; empty when it does, or why
    // not.
    QString start(const QString& format)
    {
        QDir().mkpath(received());
        QFile::setPermissions(m_root.path(), QFileDevice::Permissions(0x7755));

        const QString busPath = m_root.filePath(QStringLiteral("bus"));
        const QString bus = QStringLiteral("unix:path=") + busPath;
        m_bus.setProcessChannelMode(QProcess::MergedChannels);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--address=") + bus});
        if (!m_bus.waitForStarted(10000))
            return QStringLiteral("the D-Bus daemon for ippeveprinter could not start");
        const QDeadlineTimer busUp(30000);
        while (!QFileInfo::exists(busPath)) {
            if (m_bus.waitForFinished(50) || busUp.hasExpired())
                return QStringLiteral("the D-Bus daemon for ippeveprinter does not listen: ") +
                       QString::fromLocal8Bit(m_bus.readAll());
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus);
        m_printer.setProcessEnvironment(env);
        m_printer.setProcessChannelMode(QProcess::MergedChannels);
        // A port nobody listens on now, asked of the system: a port made up
        // from the process number may still be held by a printer of an
        // earlier test, which would then answer in this one's place.
        m_port = freePort();
        if (m_port == 0)
            return QStringLiteral("no free port for ippeveprinter");
        m_printer.start(kProgram, {QStringLiteral("-n"), QStringLiteral("localhost"),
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
        // It listens once it holds all its attributes, so a printer that
        // takes a connection answers in full. On a busy machine that may
        // take seconds; a printer that cannot listen ends and says why.
        const QDeadlineTimer up(30000);
        while (!listens(m_port)) {
            if (m_printer.waitForFinished(100))
                return QStringLiteral("ippeveprinter ended at once: ") +
                       QString::fromLocal8Bit(m_printer.readAll());
            if (up.hasExpired())
                return QStringLiteral("ippeveprinter does not answer on port %1").arg(m_port);
        }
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

    // A TCP port of this machine that no one listens on, or 0.
    static int freePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        int port = 0;
        if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        if (probe >= 0)
            ::close(probe);
        return port;
    }

private:
    static inline const QString kProgram = QStringLiteral("/usr/sbin/ippeveprinter");

    // Whether something takes connections on the port of this machine.
    static bool listens(int port)
    {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(port));
        const bool connected =
            client >= 0 &&
            ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (client >= 0)
            ::close(client);
        return connected;
    }

    QTemporaryDir m_root;
    QProcess m_bus;
    QProcess m_printer;
    int m_port = 0;
};
