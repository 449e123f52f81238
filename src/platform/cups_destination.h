#pragma once

// One CUPS queue as the CUPS spooler talks to it: a connection to the server,
// the queue's destination record and its capabilities, each freed with the
// call CUPS asks for. It fetches; the spooler and the document decide what to
// ask and send.

#include <QString>
#include <cups/cups.h>
#include <memory>
#include <vector>

class CupsDestination
{
public:
    struct HttpCloser
    {
        void operator()(http_t* http) const { httpClose(http); }
    };
    using Connection = std::unique_ptr<http_t, HttpCloser>;

    // A connection to `server` ("/path/to/socket" or "host[:port]"); an
    // empty server is the user's default server. Null when unreachable.
    static Connection connect(const QString& server);

    // Connects and looks up the queue `printer`; isValid() when it exists.
    CupsDestination(const QString& server, const QString& printer);

    bool isValid() const { return m_info != nullptr; }
    http_t* http() const { return m_http.get(); }
    cups_dest_t* dest() const { return m_dest.get(); }
    cups_dinfo_t* info() const { return m_info.get(); }

    // The queue's default paper, in hundredths of a millimetre, with its
    // unprintable margins; false when the queue names none.
    bool defaultMedia(cups_size_t& size) const;

    // The margins CUPS knows for a paper of this size; false when none.
    bool mediaBySize(int width, int length, cups_size_t& size) const;

    // The queue's default resolution in dots per inch, 0 when it names none.
    int defaultResolution() const;

    // The resolutions the queue supports in dots per inch, ascending and
    // each once; empty when it names none.
    std::vector<int> supportedResolutions() const;

    // The queue's PPD as the server hands it out; empty when it has none.
    QByteArray ppd() const;

private:
    struct DestFree
    {
        void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
    };
    struct InfoFree
    {
        void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
    };

    Connection m_http;
    std::unique_ptr<cups_dest_t, DestFree> m_dest;
    std::unique_ptr<cups_dinfo_t, InfoFree> m_info;
};
