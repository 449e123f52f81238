#include "desktop/queue_server.h"

#include <QSysInfo>
#include <QUrl>

namespace {

constexpr int kStandardPort = 631;

bool isThisMachine(const QString& host)
{
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1") ||
           host.section(u'.', 0, 0)
                   .compare(QSysInfo::machineHostName().section(u'.', 0, 0), Qt::CaseInsensitive) ==
               0;
}

// "host" or "host:port" as CUPS connects to it.
QString serverName(const QString& host, int port)
{
    const QString shown = host.contains(u':') ? u'[' + host + u']' : host;
    return port < 0 || port == kStandardPort ? shown : shown + u':' + QString::number(port);
}

} // namespace

QString queueServer(const QString& listedFrom, const QString& printerUri)
{
    if (!listedFrom.startsWith(u'/')) {
        // "host", "host:port", "[v6]:port" or "v6".
        const QUrl server(QStringLiteral("ipp://") +
                          (listedFrom.count(u':') > 1 && !listedFrom.startsWith(u'[')
                               ? u'[' + listedFrom + u']'
                               : listedFrom));
        if (!isThisMachine(server.host()) || server.port(kStandardPort) != kStandardPort)
            return serverName(server.host(), server.port());
    }
    // Listed from this machine's scheduler: a queue that is another CUPS
    // server's names that server in its URI. A driverless printer's own URI
    // (ipp://printer/ipp/print) is no server: this machine filters for it.
    const QUrl uri(printerUri);
    const bool cupsQueue = uri.path().startsWith(QLatin1String("/printers/")) ||
                           uri.path().startsWith(QLatin1String("/classes/"));
    if ((uri.scheme() == QLatin1String("ipp") || uri.scheme() == QLatin1String("ipps")) &&
        cupsQueue && !isThisMachine(uri.host()))
        return serverName(uri.host(), uri.port());
    return {};
}
