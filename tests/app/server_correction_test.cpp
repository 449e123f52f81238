#include "app/server_correction.h"
#include "desktop/message_responder.h"
#include "platform/file_registry_store.h"
#include "support/balance_in_force.h"
#include "support/driverless_printer.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A printer whose queue lives on a server that does not answer: the window's
// line says so, choosing the printer asks nothing, and putting the balance in
// force there is refused in words instead of being taken as done. A queue of
// this machine leaves the line empty and the server out of it.
TEST(ServerCorrectionTest, AServerThatDoesNotAnswerIsSaidAndNothingIsClaimed)
{
    QTemporaryDir dir;
    FileRegistryStore store(dir.filePath(QStringLiteral("registry")));
    ASSERT_TRUE(saveBalanceInForce(store, QStringLiteral("P900"),
                                   dir.filePath(QStringLiteral("Mate.ton")), distinctTables()));
    QLabel line;
    QWidget owner;
    ServerCorrection correction(&line, store, &owner);
    MessageResponder messages;
    const QString server = QStringLiteral("localhost:%1").arg(DriverlessPrinter::freePort());

    correction.select(QStringLiteral("P900"), server, QStringLiteral("P900"));
    EXPECT_TRUE(line.text().startsWith(QStringLiteral("En ") + server))
        << line.text().toStdString();
    EXPECT_TRUE(messages.messages().empty());

    EXPECT_FALSE(correction.publish());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].id, 0);
    EXPECT_TRUE(messages.messages()[0].text.contains(server));
    EXPECT_TRUE(line.text().startsWith(QStringLiteral("En ") + server));

    correction.select(QStringLiteral("Lumen"), QString(), QStringLiteral("Lumen 7000"));
    EXPECT_TRUE(line.text().isEmpty());
    EXPECT_TRUE(correction.publish());
    EXPECT_EQ(messages.messages().size(), 1u);
}

} // namespace
