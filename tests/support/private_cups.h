#pragma once

// A CUPS server of the test's own: its configuration, spool and socket in a
// temporary folder, and one queue "Lumen" writing to a file device, with the
// PPD the test gives, or the queues the test adds. Nothing of the machine's
// own printing system is touched. Tests skip, with the reason, where no cupsd
// is installed; a server that is there but does not start or answer fails
// the test.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <optional>

class PrivateCups
{
public:
    static inline const QString kQueue = QStringLiteral("Lumen");

    ~PrivateCups()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
    }

    // Why no server can run on this machine at all, or empty.
    static QString unavailable()
    {
        return QFileInfo(kCupsd).isExecutable() ? QString()
                                                : QStringLiteral("no cupsd (cups) at ") + kCupsd;
    }

    // Starts the server and adds the queue; empty when that worked, or why
    // not. `filesConf` lines are added to cups-files.conf (such as the
    // SetEnv lines that give filters an environment variable).
    QString start(const QString& ppd, const QString& filesConf = {})
    {
        QString problem = startServer(filesConf);
        if (problem.isEmpty())
            problem = addQueue(kQueue, {QStringLiteral("-v"), QStringLiteral("file://") + output(),
                                        QStringLiteral("-P"), ppd});
        if (problem.isEmpty() &&
            !answer(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}, environment()))
            problem = QStringLiteral("the private cupsd did not take %1 as its default").arg(kQueue);
        return problem;
    }

    // Starts the server without a queue; empty when that worked, or why not.
    // `cupsdConf` lines are added to cupsd.conf (a Listen line for a port,
    // another DefaultAuthType).
    QString startServer(const QString& filesConf = {}, const QString& cupsdConf = {})
    {
        // Filters may run as another user: they must reach the spool.
        QFile::setPermissions(m_root.path(), QFileDevice::Permissions(0x7755));
        for (const char* folder : {"spool", "tmp", "cache", "state", "log", "ppd"}) {
            const QString path = m_root.filePath(QString::fromLatin1(folder));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
        }
        const QString group = run(QStringLiteral("id"), {QStringLiteral("-gn")});
        if (!writeText(m_root.filePath(QStringLiteral("cupsd.conf")),
                       QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\n"
                                      "DefaultPaperSize A4\nBrowsing No\nDefaultAuthType None\n"
                                      "<Location />\nOrder allow,deny\nAllow all\n"
                                      "</Location>\n")
                                   .arg(socket()) +
                               cupsdConf) ||
            !writeText(m_root.filePath(QStringLiteral("cups-files.conf")),
                       QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                      "CacheDir %1/cache\nStateDir %1/state\n"
                                      "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                      "PageLog %1/log/page_log\nFileDevice Yes\n"
                                      "Sandboxing Relaxed\nSystemGroup %2\n")
                                   .arg(m_root.path(),
                                        group.isEmpty() ? QStringLiteral("root") : group) +
                               filesConf))
            return QStringLiteral("cannot write the configuration");

        m_cupsd.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                              m_root.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                              m_root.filePath(QStringLiteral("cups-files.conf"))});
        const QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(socket()) && !deadline.hasExpired() &&
               m_cupsd.state() != QProcess::NotRunning)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket()))
            return QStringLiteral("a private cupsd could not start here: ") +
                   QString::fromLocal8Bit(m_cupsd.readAllStandardError()) + log();
        return {};
    }

    // Adds an enabled queue with lpadmin's other arguments (-v URI, -P PPD,
    // -m everywhere); empty when the server holds the queue with its PPD, or
    // why not.
    //
    // For -m everywhere, lpadmin returns as soon as the server has taken the
    // queue: the server then asks the printer for its attributes and writes
    // the PPD from a thread of its own (seen with strace: the PPD is renamed
    // into place some milliseconds after lpadmin ended, far later under
    // load), while it already lists the queue as idle, without a PPD. A test
    // that read the PPD or printed at once would see a queue with no driver.
    QString addQueue(const QString& name, const QStringList& arguments) const
    {
        QProcess lpadmin;
        lpadmin.setProcessEnvironment(environment());
        lpadmin.start(QStringLiteral("lpadmin"),
                      QStringList{QStringLiteral("-p"), name, QStringLiteral("-E")} + arguments);
        if (!lpadmin.waitForFinished(30000) || lpadmin.exitCode() != 0)
            return QStringLiteral("the private cupsd refused the queue %1: ").arg(name) +
                   QString::fromLocal8Bit(lpadmin.readAllStandardError());
        return waitForPpd(name);
    }

    // Waits until the server keeps a PPD for the queue and reports it as the
    // queue's; empty when it does, or why not. The server renames the PPD
    // into place whole, so a PPD that is there is complete.
    QString waitForPpd(const QString& queue, int milliseconds = 60000) const
    {
        const QDeadlineTimer deadline(milliseconds);
        const QString reported = QStringLiteral("Interface: ") + queuePpd(queue);
        while (!QFileInfo::exists(queuePpd(queue)) ||
               !run(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-p"), queue},
                    environment())
                    .contains(reported)) {
            if (deadline.hasExpired())
                return QStringLiteral("the private cupsd made no PPD for the queue %1 in %2 s: ")
                           .arg(queue)
                           .arg(milliseconds / 1000) +
                       log().right(2000);
            QThread::msleep(100);
        }
        return {};
    }

    // Waits until no job is left (done or failed); false when jobs remain
    // after `milliseconds`.
    bool waitForJobs(int milliseconds = 120000) const
    {
        // An lpstat that failed or timed out on a busy server says nothing
        // of the jobs: only a list it gave, and gave empty, means they ended.
        const QDeadlineTimer deadline(milliseconds);
        for (;;) {
            const std::optional<QString> jobs =
                answer(QStringLiteral("lpstat"), {QStringLiteral("-o")}, environment());
            if (jobs && jobs->isEmpty())
                return true;
            if (deadline.hasExpired())
                return false;
            QThread::msleep(200);
        }
    }

    // The environment of a client of this server.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        env.insert(QStringLiteral("CUPS_SERVERROOT"), m_root.path());
        return env;
    }

    QString root() const { return m_root.path(); }
    QString socket() const { return m_root.filePath(QStringLiteral("cups.sock")); }
    QString output() const { return m_root.filePath(QStringLiteral("out.prn")); }
    QString queuePpd(const QString& queue = kQueue) const
    {
        return m_root.filePath(QStringLiteral("ppd/") + queue + ".ppd");
    }
    // The server's TempDir, where its filters make their temporary files.
    QString tempDir() const { return m_root.filePath(QStringLiteral("tmp")); }
    QString log() const
    {
        QFile file(m_root.filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // Runs a program to its end; its standard output, or nothing when it
    // failed or did not end in time.
    static std::optional<QString> answer(const QString& program, const QStringList& arguments,
                                         const QProcessEnvironment& environment =
                                             QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // The standard output of a program run to its end, or empty when it failed.
    static QString run(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment =
                           QProcessEnvironment::systemEnvironment())
    {
        return answer(program, arguments, environment).value_or(QString());
    }

    static bool writeText(const QString& path, const QString& text)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QTextStream(&file) << text;
        return true;
    }

private:
    static inline const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");

    QTemporaryDir m_root;
    QProcess m_cupsd;
};
