// A studio's print server: a private cupsd that filters for a driverless
// printer (ippeveprinter), its queue set up for the filter by the queue
// script, reached by a workstation over TCP as another machine's server
// (CUPS_SERVER host:port), whose administration asks for a password (Basic,
// the machine's own accounts). The program's CUPS code publishes the
// workstation's gray balance to the queue and reads back what the server
// carries; prints from the workstation come out through the published tables.
// Two accounts of the test's own stand for the studio's people: one in the
// server's administrators' group, one not.

#include "correction/correction_tables.h"
#include "correction/correction_to_publish.h"
#include "desktop/cups_spooler.h"
#include "desktop/server_queue.h"
#include "platform/file_registry_store.h"
#include "platform/job_settings.h"
#include "support/balance_in_force.h"
#include "support/driverless_printer.h"
#include "support/gray_levels_sheet.h"
#include "support/private_cups.h"
#include "support/raster_files.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QUuid>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("P900");
const QString kModel = QStringLiteral("P900");

// An account of this machine for the length of a test, with a password
// nobody else knows; gone again afterwards.
class TestAccount
{
public:
    explicit TestAccount(const QString& role)
        : m_name(QStringLiteral("qm%1%2").arg(role).arg(::getpid())),
          m_password(QUuid::createUuid().toString(QUuid::Id128))
    {
        m_made = PrivateCups::answer(QStringLiteral("useradd"),
                                     {QStringLiteral("--system"), QStringLiteral("--user-group"),
                                      QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                      QStringLiteral("/usr/sbin/nologin"), m_name})
                     .has_value();
        QProcess chpasswd;
        chpasswd.start(QStringLiteral("chpasswd"));
        chpasswd.write((m_name + u':' + m_password + u'\n').toUtf8());
        chpasswd.closeWriteChannel();
        m_made = m_made && chpasswd.waitForFinished(20000) && chpasswd.exitCode() == 0;
    }
    ~TestAccount() { PrivateCups::run(QStringLiteral("userdel"), {m_name}); }

    bool made() const { return m_made; }
    const QString& name() const { return m_name; }
    const QString& password() const { return m_password; }

private:
    QString m_name;
    QString m_password;
    bool m_made = false;
};

class PrintServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::getuid() != 0)
            GTEST_SKIP() << "only root may add the accounts of the studio's people";
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/filter/gstoraster")))
            GTEST_SKIP() << "no PDF to raster filter (cups-filters) is installed";
        const QString unavailable = PrivateCups::unavailable() + DriverlessPrinter::unavailable();
        if (!unavailable.isEmpty())
            GTEST_SKIP() << unavailable.toStdString();
        ASSERT_TRUE(m_member.made() && m_guest.made());
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));

        // The server's own store puts another balance in force: what a
        // workstation publishes must win over it.
        ASSERT_TRUE(saveBalanceInForce(
            m_serverStore, kModel, m_dir.filePath(QStringLiteral("server.ton")), reversedTables()));
        const int port = DriverlessPrinter::freePort();
        ASSERT_NE(port, 0);
        m_server = QStringLiteral("localhost:%1").arg(port);
        ASSERT_EQ(m_cups.startServer(
                      QStringLiteral("SetEnv QUILLMERE_REGISTRY_DIR %1\nSystemGroup root %2\n")
                          .arg(m_serverStore.folder(), m_member.name()),
                      QStringLiteral("Listen localhost:%1\nDefaultAuthType Basic\n").arg(port)),
                  QString());
        ASSERT_EQ(m_printer.start(QStringLiteral("image/pwg-raster")), QString());
        ASSERT_EQ(m_cups.addQueue(kQueue, {QStringLiteral("-v"), m_printer.uri(),
                                           QStringLiteral("-m"), QStringLiteral("everywhere")}),
                  QString());
        // Bound once on the server by its administrator.
        QProcess script;
        QProcessEnvironment environment = m_cups.environment();
        environment.insert(QStringLiteral("QUILLMERE_WORKDIR"), QStringLiteral(QUILL_WORKDIR));
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(CORRECT_QUEUE_SCRIPT),
                     {QStringLiteral("add"), kQueue, QStringLiteral("--model"),
                      QStringLiteral("Estudio P900"), QStringLiteral(QUILLMERE_CORRECT)});
        ASSERT_TRUE(script.waitForFinished(30000) && script.exitCode() == 0)
            << script.readAllStandardError().toStdString();

        // The workstation's gray balance, in force in its own store.
        ASSERT_TRUE(saveBalanceInForce(m_store, kModel, m_dir.filePath(QStringLiteral("Mate.ton")),
                                       distinctTables()));
        writeDocuments();
    }

    void TearDown() override
    {
        cupsSetUser(nullptr);
        cupsSetServer(nullptr);
    }

    static ChannelTables reversedTables()
    {
        ChannelTables tables{};
        for (int c = 0; c < kChannelCount; ++c) {
            for (int x = 0; x < 256; ++x)
                tables[c][x] = std::uint8_t(255 - x / (c + 1));
        }
        return tables;
    }

    void writeDocuments()
    {
        QPdfWriter pdf(m_dir.filePath(QStringLiteral("ramp.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A6));
        pdf.setResolution(72);
        QPainter painter(&pdf);
        for (int level = 0; level < 256; ++level)
            painter.fillRect(QRectF(20 + level, 100, 1, 100), QColor(level, level, level));
        painter.end();
        QImage ramp(256, 64, QImage::Format_RGB32);
        for (int x = 0; x < 256; ++x) {
            for (int y = 0; y < 64; ++y)
                ramp.setPixel(x, y, qRgb(x, x, x));
        }
        ASSERT_TRUE(ramp.save(m_dir.filePath(QStringLiteral("ramp.png"))));
    }
    QStringList documents() const
    {
        return {m_dir.filePath(QStringLiteral("ramp.pdf")),
                m_dir.filePath(QStringLiteral("ramp.png"))};
    }

    // The workstation publishes what its store puts in force, as `account`
    // giving `password` to the server's first question and nothing after.
    ServerQueue::Outcome publish(const TestAccount& account, const QString& password,
                                 const QString& server = {})
    {
        cupsSetUser(account.name().toUtf8().constData());
        const std::optional<PublishedCorrection> correction =
            correctionToPublish(m_store, kModel, ServerQueue::origin());
        EXPECT_TRUE(correction);
        m_asked = 0;
        return ServerQueue(server.isEmpty() ? m_server : server, kQueue)
            .publish(*correction,
                     [&](const QString& asker, const QString& user,
                         int attempt) -> std::optional<QString> {
                         ++m_asked;
                         EXPECT_EQ(asker, server.isEmpty() ? m_server : server);
                         EXPECT_EQ(user, account.name());
                         return attempt == 1 ? std::optional(password) : std::nullopt;
                     });
    }

    // Prints a file from the workstation; the one page the printer received.
    std::optional<RasterPage> printFromWorkstation(const QString& file,
                                                   const QStringList& options = {}) const
    {
        QProcessEnvironment workstation = QProcessEnvironment::systemEnvironment();
        workstation.insert(QStringLiteral("CUPS_SERVER"), m_server);
        workstation.remove(QStringLiteral("CUPS_SERVERROOT"));
        QStringList arguments{QStringLiteral("-d"), kQueue};
        for (const QString& option : options)
            arguments << QStringLiteral("-o") << option;
        const std::optional<QString> answer =
            PrivateCups::answer(QStringLiteral("lp"), arguments << file, workstation);
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("request id is \\S+-(\\d+)"))
                .match(answer.value_or(QString()));
        if (!id.hasMatch() || !m_cups.waitForJobs())
            return std::nullopt;
        for (const QString& path : m_printer.documents()) {
            if (QFileInfo(path).fileName().startsWith(id.captured(1) + u'-')) {
                const auto pages = readRaster(path);
                if (pages && pages->size() == 1)
                    return pages->front();
            }
        }
        return std::nullopt;
    }

    QByteArray serverPpd() const
    {
        QFile ppd(m_cups.queuePpd(kQueue));
        return ppd.open(QIODevice::ReadOnly) ? ppd.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("workstation"))};
    FileRegistryStore m_serverStore{m_dir.filePath(QStringLiteral("server"))};
    TestAccount m_member{QStringLiteral("admin")};
    TestAccount m_guest{QStringLiteral("guest")};
    PrivateCups m_cups;
    DriverlessPrinter m_printer;
    QString m_server;
    int m_asked = 0;
};

// Every byte of the corrected page is its channel's table at the byte of the
// plain page.
void expectCorrected(const RasterPage& corrected, const RasterPage& plain,
                     const ChannelTables& tables)
{
    ASSERT_EQ(corrected.pixels.size(), plain.pixels.size());
    EXPECT_TRUE(sameHeader(corrected.header, plain.header));
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        wrong += corrected.pixels[i] != tables[i % 3][plain.pixels[i]] ? 1 : 0;
    EXPECT_EQ(wrong, 0u);
}

TEST_F(PrintServerTest, AnAdministratorPublishesAndTheWorkstationsPrintsComeOutThroughIt)
{
    // The workstation, pointed at the server as CUPS_SERVER does, sees the
    // queue as the server's.
    cupsSetServer(m_server.toUtf8().constData());
    const std::vector<PrinterInfo> printers = CupsSpooler().printers();
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].server, m_server);
    EXPECT_TRUE(printers[0].enrolled);

    const ServerQueue::Outcome published = publish(m_member, m_member.password());
    ASSERT_TRUE(published.accepted)
        << published.problem.toStdString() << m_cups.log().toStdString();
    EXPECT_EQ(m_asked, 1);
    const PublishedCorrection& now = *published.now.published;
    EXPECT_EQ(now.state(), PublishedCorrection::State::InForce);
    EXPECT_EQ(now.tables(), distinctTables());
    EXPECT_EQ(now.fileName(), QStringLiteral("Mate.ton"));
    EXPECT_EQ(now.origin().by, m_member.name());
    EXPECT_EQ(ServerQueue(m_server, kQueue).read().published->state(),
              PublishedCorrection::State::InForce);

    for (const QString& document : documents()) {
        SCOPED_TRACE(document.toStdString());
        const std::optional<RasterPage> corrected = printFromWorkstation(document);
        // The reference charts' way: the job's switch off.
        const std::optional<RasterPage> plain =
            printFromWorkstation(document, {QStringLiteral("QuillmereGrayBalance=Off")});
        ASSERT_TRUE(corrected && plain) << m_cups.log().toStdString();
        expectCorrected(*corrected, *plain, distinctTables());
    }

    // The program's own charts from the workstation: a reference chart goes
    // with the gray balance off, a result chart through the published one.
    CupsSpooler spooler;
    JobSettings settings(spooler.jobSettingsSize(kQueue));
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    const auto chart = [&](PrintDocument::GrayBalance grayBalance) -> std::optional<RasterPage> {
        if (!printGrayLevels(spooler, kQueue, settings, grayBalance) || !m_cups.waitForJobs())
            return std::nullopt;
        const auto pages = readRaster(m_printer.documents().constLast());
        return pages && pages->size() == 1 ? std::optional(pages->front()) : std::nullopt;
    };
    const std::optional<RasterPage> result = chart(PrintDocument::GrayBalance::InForce);
    const std::optional<RasterPage> reference = chart(PrintDocument::GrayBalance::Off);
    ASSERT_TRUE(result && reference) << m_cups.log().toStdString();
    expectCorrected(*result, *reference, distinctTables());

    // Set up again on the server (as an upgrade of the package does), the
    // queue keeps what was published.
    QProcess script;
    QProcessEnvironment environment = m_cups.environment();
    environment.insert(QStringLiteral("QUILLMERE_WORKDIR"), QStringLiteral(QUILL_WORKDIR));
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral(CORRECT_QUEUE_SCRIPT),
                 {QStringLiteral("add"), kQueue, QStringLiteral(QUILLMERE_CORRECT)});
    ASSERT_TRUE(script.waitForFinished(30000) && script.exitCode() == 0);
    EXPECT_TRUE(PublishedCorrection::read(serverPpd()).sameCorrection(now));

    // Switched off on the workstation: published so, the page comes out plain.
    ASSERT_TRUE(RegistrySettings(m_store).WriteFileChoice(kModel, AdjustmentKind::Ton, false));
    const ServerQueue::Outcome off = publish(m_member, m_member.password());
    ASSERT_TRUE(off.accepted) << off.problem.toStdString();
    EXPECT_EQ(off.now.published->state(), PublishedCorrection::State::Off);
    const std::optional<RasterPage> offPage = printFromWorkstation(documents()[0]);
    const std::optional<RasterPage> plain =
        printFromWorkstation(documents()[0], {QStringLiteral("QuillmereGrayBalance=Off")});
    ASSERT_TRUE(offPage && plain) << m_cups.log().toStdString();
    EXPECT_TRUE(offPage->pixels == plain->pixels);
}

// Each refusal leaves the server's queue as it was and says why.
TEST_F(PrintServerTest, ARefusalChangesNothingAndSaysWhy)
{
    const QByteArray before = serverPpd();
    const struct
    {
        const char* name;
        const TestAccount& account;
        QString password;
        QString server;
        QString said;
    } cases[] = {
        {"a wrong password",
         m_member,
         QStringLiteral("not-the-password"),
         {},
         QStringLiteral("no aceptó la contraseña de ") + m_member.name()},
        {"no member of the administrators",
         m_guest,
         m_guest.password(),
         {},
         m_guest.name() + QStringLiteral(" no puede administrar las colas de ")},
        {"the server down", m_member, m_member.password(),
         QStringLiteral("localhost:%1").arg(DriverlessPrinter::freePort()),
         QStringLiteral("no responde")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ServerQueue::Outcome refused = publish(c.account, c.password, c.server);
        EXPECT_FALSE(refused.accepted);
        EXPECT_TRUE(refused.problem.contains(c.server.isEmpty() ? m_server : c.server) &&
                    refused.problem.contains(c.said))
            << refused.problem.toStdString();
        EXPECT_EQ(serverPpd(), before);
    }
}

} // namespace
