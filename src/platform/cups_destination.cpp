/*
 * Wraps one CUPS queue. connect turns a server string into an HTTP connection, and the constructor
 * uses it to fetch the named destination and then that destination's detailed info. Every query
 * after that goes through these three handles. A missing connection, printer or destination leaves
 * m_info null, and each query then gives its empty answer: false, 0, an empty list or empty bytes.
 */
#include "platform/cups_destination.h"

#include <QTemporaryFile>
#include <algorithm>

namespace {

// The horizontal resolution of a value of a resolution attribute.
int dotsPerInch(ipp_attribute_t* attr, int index)
{
    // A per-centimetre value is turned into dots per inch and rounded: 118 dots per cm gives 118 ×
    // 2.54 + 0.5 = 300.22, so 300.
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = ippGetResolution(attr, index, &yres, &units);
    return units == IPP_RES_PER_INCH ? xres : static_cast<int>(xres * 2.54 + 0.5);
}

} // namespace

CupsDestination::Connection CupsDestination::connect(const QString& server)
{
    QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server.toUtf8();
    int port = ippPort();
    // "host:port" or "[v6]:port"; a bare v6 address has colons of its own.
    const qsizetype colon = host.lastIndexOf(':');
    // A port is split off only from a host name, never from a socket path. "host:8631" gives port
    // 8631 and "[::1]:631" gives 631, while a bare "::1" with its two colons keeps the default
    // port.
    if (!host.startsWith('/') && colon > 0 && (host.count(':') == 1 || host.startsWith('['))) {
        bool number = false;
        // Text after the colon that is not a number leaves the host and port as they were.
        const int given = host.mid(colon + 1).toInt(&number);
        if (number) {
            port = given;
            host.truncate(colon);
        }
    }
    // The brackets come off a v6 address, so "[::1]:631" ends as host ::1.
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    // The connection takes any address family, blocks, times out after 30 seconds and has no
    // cancel flag.
    return Connection(httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   30000, nullptr));
}

CupsDestination::CupsDestination(const QString& server, const QString& printer)
    : m_http(connect(server))
{
    // Without a connection or a printer name, dest and info stay null and isValid() is false.
    if (!m_http || printer.isEmpty())
        return;
    m_dest.reset(cupsGetNamedDest(m_http.get(), printer.toUtf8().constData(), nullptr));
    if (m_dest)
        m_info.reset(cupsCopyDestInfo(m_http.get(), m_dest.get()));
}

bool CupsDestination::defaultMedia(cups_size_t& size) const
{
    if (!isValid())
        return false;
    // The queue's own "media-default" first: asked without a name, CUPS
    // falls back to the paper of the user's locale.
    ipp_attribute_t* attr = cupsFindDestDefault(m_http.get(), m_dest.get(), m_info.get(), "media");
    const char* name = attr ? ippGetString(attr, 0, nullptr) : nullptr;
    if (name && cupsGetDestMediaByName(m_http.get(), m_dest.get(), m_info.get(), name, 0, &size))
        return true;
    return cupsGetDestMediaDefault(m_http.get(), m_dest.get(), m_info.get(), 0, &size) != 0;
}

bool CupsDestination::mediaBySize(int width, int length, cups_size_t& size) const
{
    return isValid() && cupsGetDestMediaBySize(m_http.get(), m_dest.get(), m_info.get(), width,
                                               length, 0, &size) != 0;
}

int CupsDestination::defaultResolution() const
{
    if (!isValid())
        return 0;
    ipp_attribute_t* attr =
        cupsFindDestDefault(m_http.get(), m_dest.get(), m_info.get(), "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION)
        return 0;
    return dotsPerInch(attr, 0);
}

std::vector<int> CupsDestination::supportedResolutions() const
{
    std::vector<int> resolutions;
    if (!isValid())
        return resolutions;
    ipp_attribute_t* attr =
        cupsFindDestSupported(m_http.get(), m_dest.get(), m_info.get(), "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION)
        return resolutions;
    for (int i = 0; i < ippGetCount(attr); ++i)
        resolutions.push_back(dotsPerInch(attr, i));
    // Several listed resolutions can share one horizontal value, such as 300×300 and 300×600, so
    // the list is sorted and made unique.
    std::sort(resolutions.begin(), resolutions.end());
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

QByteArray CupsDestination::ppd() const
{
    QTemporaryFile file;
    if (!isValid() || !file.open())
        return {};
    const QByteArray resource = "/printers/" + QByteArray(m_dest->name) + ".ppd";
    if (cupsGetFd(m_http.get(), resource.constData(), file.handle()) != HTTP_STATUS_OK)
        return {};
    // The server's bytes went in through the descriptor, so the file is read back from its start.
    // The temporary file is removed when it goes out of scope.
    file.seek(0);
    return file.readAll();
}
