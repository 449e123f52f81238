// quillmere-correct, the CUPS filter that applies the program's gray balance
// to every print of a queue (see CorrectionFilter). Started by the printing
// system, never by hand.

#include "filter/correction_filter.h"

#include <QStringList>
#include <csignal>
#include <cstdio>

namespace {

// Whatever the libraries underneath have to say (an unreadable registry file,
// say) reaches the job's log as a warning rather than as a bare line.
void toJobLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "WARNING: %s\n", message.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // A driver that quits early closes the pipe: the write that finds it
    // closed must fail the job with a line in its log, not kill the filter
    // without a word.
    std::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler(toJobLog);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return CorrectionFilter(arguments).run();
}
