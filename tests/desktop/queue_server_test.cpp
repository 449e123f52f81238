#include "desktop/queue_server.h"

#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

// Which server filters a queue's prints, from where it was listed and its URI.
TEST(QueueServerTest, TellsThisMachinesSchedulerFromAnotherServer)
{
    const QString here = QSysInfo::machineHostName();
    const struct
    {
        QString listedFrom;
        QString printerUri;
        QString server;
    } cases[] = {
        {"/run/cups/cups.sock", "ipp://localhost/printers/Lumen", ""},
        {"localhost", "ipp://localhost/printers/Lumen", ""},
        {"127.0.0.1:631", "ipp://127.0.0.1/printers/Lumen", ""},
        {here, "ipp://" + here + "/printers/Lumen", ""},
        {"estudio", "ipp://estudio/printers/Lumen", "estudio"},
        {"estudio.lan:631", "ipp://estudio.lan/printers/Lumen", "estudio.lan"},
        // Another scheduler on this machine, or a tunnel to the studio's.
        {"localhost:8631", "ipp://localhost:8631/printers/Lumen", "localhost:8631"},
        // Listed here, but a queue of another server.
        {"/run/cups/cups.sock", "ipps://estudio.local:8443/printers/Lumen", "estudio.local:8443"},
        {"/run/cups/cups.sock", "ipp://estudio.local/classes/Todas", "estudio.local"},
        // A driverless printer is no server: this machine filters for it.
        {"/run/cups/cups.sock", "ipp://p900.local/ipp/print", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.listedFrom + u' ' + c.printerUri).toStdString());
        EXPECT_EQ(queueServer(c.listedFrom, c.printerUri), c.server);
    }
}

} // namespace
