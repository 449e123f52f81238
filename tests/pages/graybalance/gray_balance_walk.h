#pragma once

// The gray balance pages as a user reaches them: the main window on the
// virtual spooler, with the real chart layouts and the printed sheets
// corrected as the printer prints them, the pages reached by their controls
// and clicked through the window system. Also the readers of a saved
// file's little-endian fields.

#include "app/main_window_fixture.h"
#include "app/printed_sheet_correction.h"
#include "desktop/virtual_spooler.h"
#include "files/cp1252.h"
#include "pages/graybalance/gray_balance_start_page.h"
#include "platform/job_settings.h"
#include "print/page_metrics.h"
#include "render/picture.h"

#include <QStackedWidget>
#include <QTest>
#include <QtEndian>
#include <optional>

class GrayBalanceWalk : public MainWindowSetup
{
protected:
    // One printer, "Estudio", of `dpi` dots per inch.
    explicit GrayBalanceWalk(int dpi = 72)
    {
        VirtualPrinter printer = testPrinter(QStringLiteral("Estudio"),
                                             QStringLiteral(QUILL_WORKDIR "/driver/x.ppd"), dpi);
        usePrinters({printer});
        // The pictures of the sheets as the printer prints them, as in the demo.
        m_spooler->setSheetCorrection(printedSheetCorrection(m_store));
        // Real chart layouts, so that the sheets are the ones a user gets.
        m_printerFactory = [this] { return std::make_unique<ChartPrinter>(*m_spooler); };
        m_factories.grayBalance = [](PageRegistry& registry, WizardSession& session) {
            return std::make_unique<GrayBalanceStartPage>(registry, session);
        };
    }

    void typeInto(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    QImage picture(const QString& sheet) const
    {
        return QImage(path(QStringLiteral("prints/") + sheet.chopped(4) + QStringLiteral(".png")))
            .convertToFormat(QImage::Format_RGB32);
    }

    QStringList sheets() const
    {
        return QDir(path(QStringLiteral("prints")))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    int pagesIn(const QString& sheet) const
    {
        QFile file(path(QStringLiteral("prints/") + sheet));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(file.readAll().count("/Type /Page\n"));
    }

    std::optional<QString> balanceInForce() { return choice(AdjustmentKind::Ton); }

    // The page of the printer "Estudio".
    DeviceMetrics device() const
    {
        JobSettings settings(VirtualSpooler::kJobSettingsSize);
        EXPECT_TRUE(m_spooler->readJobSettings(QStringLiteral("Estudio"), settings));
        return DeviceMetrics::fromSettings(settings, {50, 50, 50, 100});
    }

    // Where a pixel of the chart template lands on a reference sheet.
    QPoint onSheet(const Picture& plain, const QPoint& at) const
    {
        const PageMetrics page = PageMetrics::measure(device());
        const int top = page.points(100);
        return {device().offsetX + int((at.x() + 0.5) * page.pageWidth / plain.width()),
                device().offsetY + top +
                    int((at.y() + 0.5) * (page.pageHeight - top) / plain.height())};
    }

    MainWindow::PageFactories m_factories;
};

// Little-endian fields of a stored record.
inline int u8(const QByteArray& bytes, int at)
{
    return std::uint8_t(bytes[at]);
}
inline int s16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}
inline QString text(const QByteArray& bytes, int at, int size)
{
    return fromCp1252(QByteArray(bytes.constData() + at, size).split('\0').front());
}
