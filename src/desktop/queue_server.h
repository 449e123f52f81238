#pragma once

// Which CUPS server filters a queue's prints: this machine's own, or another
// machine's that the workstation prints through (its queues listed from that
// server with CUPS_SERVER or the client settings, or a queue of this machine
// that forwards to a queue of another server). A gray balance for a queue of
// another server must be put in force there, not in this machine's store.

#include <QString>

// The other server ("host", or "host:port" off the standard port), or empty
// for this machine's CUPS. `listedFrom` is the server the queue was listed
// from ("/path/to/socket" or "host[:port]"), `printerUri` the queue's
// printer-uri-supported. This machine's scheduler is the one on a local
// socket or on the standard port of a name of this machine; a port of this
// machine's other than that is another server reached through it (a tunnel
// to the studio's server, a second scheduler).
QString queueServer(const QString& listedFrom, const QString& printerUri);
