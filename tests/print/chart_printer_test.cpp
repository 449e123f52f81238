#include "desktop/message_responder.h"
#include "engine/adjustment_codes.h"
#include "print/chart_layout.h"
#include "print/chart_printer.h"
#include "print/page_metrics.h"
#include "print/shared_chart_printer.h"
#include "printer/driver_extension.h"
#include "strings/string_ids.h"
#include "support/answering_spooler.h"
#include "support/driver_trace.h"
#include "support/virtual_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kStandard = QStringLiteral(QUILL_WORKDIR "/driver/x.ppd");
const QString kVariants = QStringLiteral(QUILL_DRIVER_EXTENSIONS);

// A layout of the tests' own: notes each call and draws a black band one
// inch wide and half an inch high at the printable area's corner.
class RecordingLayout : public ChartLayout
{
public:
    struct Call
    {
        int chartType;
        PageMetrics page;
        QString printerName;
    };

    void draw(QPainter& painter, const PageMetrics& page,
              const ChartRequest& request) const override
    {
        calls.push_back({codeValue(request.chartType), page, request.printerName});
        painter.fillRect(0, 0, page.points(72), page.points(36), Qt::black);
    }

    mutable std::vector<Call> calls;
};

// A chart printer on the virtual spooler with its printers, the driver
// library's trace, the messages shown and the output folder.
struct PrintSetup
{
    QStringList jobs() const
    {
        return QDir(output()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    QImage sheet(const QString& pdfName) const
    {
        QString png = pdfName;
        png.replace(QStringLiteral(".pdf"), QStringLiteral(".png"));
        return QImage(QDir(output()).filePath(png));
    }
    QString output() const { return m_dir.filePath(QStringLiteral("out")); }

    QTemporaryDir m_dir;
    DriverTrace m_trace;
    MessageResponder m_messages;
    AnsweringSpooler m_spooler{
        {testPrinter(QStringLiteral("Lumen"), kStandard),
         testPrinter(QStringLiteral("NoLibrary"), m_dir.filePath(QStringLiteral("none/x.ppd"))),
         testPrinter(QStringLiteral("NoUpdate"),
                     kVariants + QStringLiteral("/without_update_devmode/x.ppd")),
         testPrinter(QStringLiteral("No999"), kVariants + QStringLiteral("/without_999/x.ppd"))},
        output()};
    RecordingLayout m_layout;
    ChartPrinter m_printer{m_spooler, m_layout};
};

// A request for chart `type` on `device` with a media number and no header.
ChartRequest request(int type, const char* device = "Lumen", int media = 2)
{
    return ChartRequest(static_cast<ChartType>(type), QString::fromUtf8(device), media, QString(),
                        QString());
}

class ChartPrinterTest : public ::testing::Test, public PrintSetup
{
};

} // namespace

TEST_F(ChartPrinterTest, FirstPrintBindsSelectsTheMediaAndPrintsOnePage)
{
    const ChartRequest reference(ChartType::FourPointReference, QStringLiteral("Lumen"), 3,
                                 QStringLiteral("Lumen 7000"), QStringLiteral("Glossy"));
    QWidget owner;
    ASSERT_EQ(m_printer.Print(&owner, reference), PrintOutcome::printed());

    EXPECT_TRUE(m_messages.ids().empty());
    EXPECT_EQ(m_spooler.shownOwner, &owner); // the dialog opens over the page that prints
    // The dialog shows the settings already switched to the paper's media.
    EXPECT_EQ(m_spooler.dialogs, 1);
    EXPECT_EQ(m_spooler.shown.media(), 3);
    EXPECT_EQ(m_trace.take().filter(QStringLiteral("QXDM_SetData")).size(), 1);

    ASSERT_EQ(jobs().size(), 1);
    ASSERT_FALSE(m_layout.calls.empty());
    for (const RecordingLayout::Call& call : m_layout.calls) {
        EXPECT_EQ(call.chartType, 7);
        EXPECT_EQ(call.printerName, QStringLiteral("Lumen 7000"));
        // A4 at 72 dpi is 595 pixels, 8.26 in: narrower than the A4 rule
        // allows, so the fixed page: round(72 x 8.0333) by round(72 x 11.0222).
        EXPECT_EQ(call.page.pageWidth, 578);
        EXPECT_EQ(call.page.pageHeight, 794);
    }
    // The band sits at the corner of the printable area (5 mm = 14 pixels in).
    const QImage page = sheet(jobs()[0]);
    EXPECT_EQ(page.pixel(13, 14), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(14, 14), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(14 + 71, 14 + 35), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(14 + 72, 14), qRgb(255, 255, 255));
}

// The printing side corrects every chart but the reference charts, which the
// job itself marks uncorrected: here the spooler's correction inverts the sheet.
TEST_F(ChartPrinterTest, ReferenceChartsAloneGoToThePrinterUncorrected)
{
    m_spooler.setSheetCorrection([](const QString&, QImage& sheet) { sheet.invertPixels(); });
    for (int type = 1; type <= 9; ++type) {
        SCOPED_TRACE(type);
        ASSERT_EQ(m_printer.Print(nullptr, request(type)), PrintOutcome::printed());
        const QImage page = sheet(jobs().back());
        const bool reference = type >= 7;
        EXPECT_EQ(page.pixel(14, 14), reference ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

TEST_F(ChartPrinterTest, LaterPrintsReuseTheBindingAndGoStraightToTheDialog)
{
    ASSERT_EQ(m_printer.Print(nullptr, request(1)), PrintOutcome::printed());
    const DriverExtension* binding = m_printer.driverExtension();
    ASSERT_NE(binding, nullptr);
    m_trace.take();

    ASSERT_EQ(m_printer.Print(nullptr, request(2, "Lumen", 3)), PrintOutcome::printed());
    EXPECT_EQ(m_printer.driverExtension(), binding);
    EXPECT_TRUE(m_trace.take().isEmpty()); // no second media selection
    EXPECT_EQ(m_spooler.dialogs, 2);
    EXPECT_EQ(m_spooler.shown.media(), 2); // the settings of the first print stay
    EXPECT_EQ(jobs().size(), 2);
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(ChartPrinterTest, CancelledDialogPrintsNothingSaysNothingAndKeepsTheBinding)
{
    m_spooler.answer = false;
    EXPECT_EQ(m_printer.Print(nullptr, request(7)), PrintOutcome::cancelled());
    EXPECT_TRUE(m_messages.ids().empty());
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_TRUE(m_layout.calls.empty());
    EXPECT_NE(m_printer.driverExtension(), nullptr);
    m_trace.take();

    m_spooler.answer = true;
    EXPECT_EQ(m_printer.Print(nullptr, request(7)), PrintOutcome::printed());
    EXPECT_TRUE(m_trace.take().isEmpty());
    EXPECT_EQ(jobs().size(), 1);
}

TEST_F(ChartPrinterTest, DriversWithoutLibraryOrWithoutTheMediaPrintWithTheirSettings)
{
    for (const char* printer : {"NoLibrary", "No999"}) {
        SCOPED_TRACE(printer);
        ChartPrinter chartPrinter(m_spooler, m_layout);
        EXPECT_EQ(chartPrinter.Print(nullptr, request(1, printer, GeneralPaperKey)),
                  PrintOutcome::printed());
        EXPECT_TRUE(m_messages.ids().empty());
        EXPECT_EQ(m_spooler.shown.media(), 0); // as the driver gave them
    }
    EXPECT_EQ(jobs().size(), 2);
}

// The printer tells no one: the message comes back for the page to show.
TEST_F(ChartPrinterTest, FailuresComeBackWithTheirMessagesAndPrintNothing)
{
    const struct
    {
        const char* why;
        const char* printer;
        std::function<void(PrintSetup&)> arrange;
        int message;
    } cases[] = {
        {"printer not installed", "Nobody", {}, Str::CannotOpenPrinter},
        {"library lacks an export", "NoUpdate", {}, Str::CannotOpenPrinter},
        {"driver gives no job settings", "Lumen",
         [](PrintSetup& t) { t.m_spooler.failRead = true; }, Str::CannotPrint},
        {"media selection fails", "Lumen",
         [](PrintSetup& t) { t.m_trace.failExport("QXDM_GetData"); }, Str::DriverApiError},
        {"settings describe no page", "Lumen",
         [](PrintSetup& t) { t.m_spooler.change = [](JobSettings& s) { s.setResolution(0); }; },
         Str::CannotPrint},
        {"job cannot start", "Lumen",
         [](PrintSetup& t) {
             QFile blocker(t.output()); // a file where the output folder should be
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         Str::CannotStartPrintJob},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PrintSetup t;
        if (c.arrange)
            c.arrange(t);
        EXPECT_EQ(t.m_printer.Print(nullptr, request(7, c.printer)),
                  PrintOutcome::failed(c.message));
        EXPECT_TRUE(t.m_messages.ids().empty());
        EXPECT_TRUE(t.jobs().isEmpty());
        EXPECT_TRUE(t.m_layout.calls.empty());
    }
}

TEST_F(ChartPrinterTest, ChartTypesOutsideOneToNinePrintAnEmptyPage)
{
    for (const int type : {0, 10}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(m_printer.Print(nullptr, request(type)), PrintOutcome::printed());
    }
    EXPECT_TRUE(m_layout.calls.empty());
    ASSERT_EQ(jobs().size(), 2);
    for (const QString& job : jobs()) {
        const QImage page = sheet(job).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        bool white = true;
        for (int y = 0; y < page.height() && white; ++y) {
            for (int x = 0; x < page.width() && white; ++x)
                white = page.pixel(x, y) == qRgb(255, 255, 255);
        }
        EXPECT_TRUE(white) << job.toStdString();
    }
}

TEST(ChartRequest, TakesTheTextsItIsGivenAndNamesOnlyMonitorGrays)
{
    ChartRequest r(ChartType::TestImage, QStringLiteral("Lumen"), GeneralPaperKey,
                   QStringLiteral("Lumen 7000"), QStringLiteral("Mate"));
    r.setBalanceFile(QStringLiteral("Gris.ton"), QStringLiteral("uno\ndos"),
                     QStringLiteral("01/02/03"), GrayType::MonitorD65);
    r.setToneFile(QStringLiteral("Sepia.gap"), QString(), QStringLiteral("04/05/06"));
    EXPECT_EQ(r.device, QStringLiteral("Lumen"));
    EXPECT_EQ(r.mediaNumber, 999);
    EXPECT_EQ(r.fontFace, QStringLiteral("Arial"));
    EXPECT_EQ(r.paperName, QStringLiteral("Mate"));
    EXPECT_EQ(r.balanceComment, QStringList({QStringLiteral("uno"), QStringLiteral("dos")}));
    EXPECT_EQ(r.grayTypeText, QStringLiteral("Mostrar Grises"));
    EXPECT_EQ(r.toneDate, QStringLiteral("04/05/06"));

    for (const int grayType : {0, 2, 3}) {
        r.setBalanceFile(QStringLiteral("Gris.ton"), QString(), QString(),
                         static_cast<GrayType>(grayType));
        EXPECT_TRUE(r.grayTypeText.isEmpty()) << grayType;
    }
}

TEST_F(ChartPrinterTest, SharedPrinterIsDiscardedAfterAFailedPrintOnly)
{
    int made = 0;
    SharedChartPrinter shared([&] {
        ++made;
        return std::make_unique<ChartPrinter>(m_spooler, m_layout);
    });
    ChartPrinter* first = shared.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shared.get(), first);

    EXPECT_EQ(shared.print(nullptr, request(7)), PrintOutcome::printed());
    m_spooler.answer = false; // cancelled: no failure
    EXPECT_EQ(shared.print(nullptr, request(7)), PrintOutcome::cancelled());
    EXPECT_TRUE(shared.exists());
    EXPECT_EQ(made, 1);

    m_spooler.answer = true;
    m_spooler.change = [](JobSettings& s) { s.setResolution(0); };
    EXPECT_EQ(shared.print(nullptr, request(7)), PrintOutcome::failed(Str::CannotPrint));
    EXPECT_FALSE(shared.exists());

    // The next print makes and binds a new one.
    m_spooler.change = {};
    m_trace.take();
    EXPECT_EQ(shared.print(nullptr, request(7)), PrintOutcome::printed());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(m_trace.take().filter(QStringLiteral("QXDM_Open")).size(), 1);

    // Without a way to make a printer nothing prints, with the message why.
    SharedChartPrinter none({});
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(none.print(nullptr, request(7)), PrintOutcome::failed(Str::CannotPrint));
    EXPECT_TRUE(m_messages.ids().empty());
}

// A driver replaced between two prints keeps a settings record of another
// size: the kept settings are no longer its own. That is a failure with its
// message, which discards the shared printer so that the next print binds
// afresh, and never a cancel that would keep the stale binding.
TEST_F(ChartPrinterTest, SettingsTheDriverNoLongerTakesFailTheNextPrintNotCancelIt)
{
    SharedChartPrinter shared([&] { return std::make_unique<ChartPrinter>(m_spooler, m_layout); });
    ASSERT_EQ(shared.print(nullptr, request(7)), PrintOutcome::printed());

    m_spooler.settingsSize = VirtualSpooler::kJobSettingsSize + 8;
    EXPECT_EQ(shared.print(nullptr, request(7)), PrintOutcome::failed(Str::CannotPrint));
    EXPECT_EQ(m_spooler.dialogs, 1); // no dialog over settings the driver would refuse
    EXPECT_FALSE(shared.exists());
    EXPECT_EQ(jobs().size(), 1);
    EXPECT_TRUE(m_messages.ids().empty());
}
