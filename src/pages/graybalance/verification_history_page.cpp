/*
 * Shows the verification history for the session's printer model and paper. fill collects the
 * verification records for that folder, model and paper, writes one table row and one plot column
 * per record, and then adds a row for the repeat-pick check kept with the file in force. The same
 * records feed the export, which saves the plot as a PNG and the picks as a CSV beside it. csv
 * reads m_entries, which fill sets, so the exported rows are the records without the check row.
 */
#include "pages/graybalance/verification_history_page.h"

#include "desktop/message_box.h"
#include "engine/ring_around.h"
#include "files/check_record.h"
#include "files/date_text.h"
#include "files/gray_balance_file.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "ui_verification_history_page.h"

#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <array>

namespace {

// The picture and the table have a date column and a file column before the
// four points.
constexpr int FirstPointColumn = 2;
// Exported pictures are drawn at twice the widget's pixel size through the device pixel ratio, so
// a 400×300 plot saves as 800×600 pixels.
constexpr int ExportScale = 2;
// The main gray points of a verification, in its order.
constexpr std::array<int, Verification::PointCount> Percents{20, 45, 70, 90};

// A CSV field, quoted when it holds a separator, a quote or a line break.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    // Inner quotes are doubled before the whole field is wrapped, so a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString withoutExtension(const QString& name)
{
    // Drops only the part after the last dot, so a.b.c becomes a.b.
    return name.section(u'.', 0, -2);
}

} // namespace

VerificationHistoryPage::VerificationHistoryPage(PageRegistry& registry, WizardSession& session,
                                                 QWidget* parent)
    : WizardPage(PageKind::VerificationHistory, registry, parent),
      m_ui(std::make_unique<Ui::VerificationHistoryPage>()), m_session(session)
{
    m_ui->setupUi(this);
    m_ui->plot->setAccessibleDescription(tableText(Str::HistoryPlotDescription));
    connect(m_ui->exportButton, &QPushButton::clicked, this, &VerificationHistoryPage::exportFiles);
    connect(m_ui->backButton, &QPushButton::clicked, this, &VerificationHistoryPage::goBack);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &VerificationHistoryPage::goToMain);
    // The page is filled once, at construction.
    fill();
}

VerificationHistoryPage::~VerificationHistoryPage() = default;

void VerificationHistoryPage::fill()
{
    const WizardSelection& selection = m_session.selection();
    m_ui->printerName->setText(selection.printerText());
    m_ui->paperName->setText(selection.paperName);
    m_ui->fileName->setText(selection.fileText());
    // With no file chosen, the file date keeps the form's text and no check row is added.
    if (!selection.fileName.isEmpty()) {
        GrayBalanceFile balance;
        // The date is shown only if the file can be read.
        if (balance.Read(QDir(selection.folder).filePath(selection.fileName)))
            m_ui->fileDate->setText(balance.FileDateText());
    }

    m_entries = VerificationRecord::collect(selection.folder, selection.shortModelName(),
                                            selection.paperKey);
    QStringList headers{tableText(Str::HistoryDate), tableText(Str::HistoryFile)};
    for (const int percent : Percents)
        headers << QStringLiteral("%1 %").arg(percent);
    m_ui->table->setColumnCount(int(headers.size()));
    m_ui->table->setHorizontalHeaderLabels(headers);
    m_ui->table->setRowCount(int(m_entries.size()));
    // Each plot column takes the first space-separated word of the formatted date and the row's
    // four picks.
    std::vector<HistoryPlotPainter::Column> columns;
    for (int row = 0; row < int(m_entries.size()); ++row) {
        const VerificationRecord::Entry& entry = m_entries[std::size_t(row)];
        const QString date = formatDateText(entry.verification.date, shortDateOrder());
        m_ui->table->setItem(row, 0, new QTableWidgetItem(date));
        m_ui->table->setItem(row, 1, new QTableWidgetItem(withoutExtension(entry.fileName)));
        HistoryPlotPainter::Column column{date.section(u' ', 0, 0), entry.verification.picks};
        for (int p = 0; p < Verification::PointCount; ++p) {
            const int pick = entry.verification.picks[std::size_t(p)];
            m_ui->table->setItem(row, FirstPointColumn + p, new QTableWidgetItem(cellText(pick)));
        }
        columns.push_back(column);
    }
    // The check row goes after the records, so the column resizing below fits it too.
    if (!selection.fileName.isEmpty())
        showCheck(QDir(selection.folder).filePath(selection.fileName));
    m_ui->table->resizeColumnsToContents();
    m_ui->plot->setColumns(std::move(columns));
    m_ui->emptyNote->setText(m_entries.empty() ? tableText(Str::HistoryEmpty) : QString());
    // Export is offered only when there is at least one record to write.
    m_ui->exportButton->setEnabled(!m_entries.empty());
}

// The repeat-pick figures kept with the file in force: how many lattice steps
// apart the two picks of each point lay, as a last row of the table (under the
// point columns it has) and as a line under the picture naming every point.
void VerificationHistoryPage::showCheck(const QString& balancePath)
{
    const std::optional<CheckRecord> check = CheckRecord::read(balancePath);
    if (!check) {
        m_ui->checkNote->setText(tableText(Str::HistoryNoCheck));
        return;
    }
    // The check row is appended below every record row.
    const int row = m_ui->table->rowCount();
    m_ui->table->setRowCount(row + 1);
    const QString date = formatDateText(check->comparedAt, shortDateOrder());
    m_ui->table->setItem(row, 0, new QTableWidgetItem(date));
    m_ui->table->setItem(row, 1, new QTableWidgetItem(tableText(Str::HistoryCheck)));
    QStringList figures;
    for (const CheckChart::Comparison& point : check->points) {
        // Check points are numbered in five-percent steps: point 9 is 45 % and lands in column
        // FirstPointColumn + 1. Only points matching one of the four columns get a cell, while the
        // note lists them all.
        const int percent = 5 * point.grayPoint;
        figures << QStringLiteral("%1 %: %2").arg(percent).arg(point.steps);
        const auto column = std::find(Percents.begin(),
                                      Percents.end(), percent);
        if (column != Percents.end())
            m_ui->table->setItem(
                row, FirstPointColumn + int(column - Percents.begin()),
                new QTableWidgetItem(tableText(Str::HistoryCheckSteps).arg(point.steps)));
    }
    m_ui->checkNote->setText(tableText(Str::HistoryCheckLine).arg(date, figures.join(u", ")));
}

// "0 (centro)", or the neighbour's number and hue: "3 (azul)".
QString VerificationHistoryPage::cellText(int pick) const
{
    // A nonzero pick indexes the hue strings from HueGreen by its offset from Direction::Green.
    const int name =
        pick == 0 ? Str::CentreWord : Str::HueGreen + pick - int(RingAround::Direction::Green);
    return QStringLiteral("%1 (%2)").arg(pick).arg(tableText(name));
}

QImage VerificationHistoryPage::picture() const
{
    const HistoryPlotPainter& plot = m_ui->plot->plot();
    // The picture is never smaller than the plot's preferred size, nor smaller than the widget as
    // shown.
    const QSize size = plot.preferredSize().expandedTo(m_ui->plot->size());
    QImage image(size * ExportScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(ExportScale);
    // RGB32 has no alpha, so the white fill is the background under the plot.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(m_ui->plot->font());
    plot.paint(painter, QRect(QPoint(0, 0), size));
    return image;
}

QString VerificationHistoryPage::csv() const
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < m_ui->table->columnCount(); ++column)
        header << csvField(m_ui->table->horizontalHeaderItem(column)->text());
    lines << header.join(u',');
    // Dates as ISO text and bare numbers: what a spreadsheet reads anywhere.
    for (const VerificationRecord::Entry& entry : m_entries) {
        // Rows come from m_entries alone, so the table's check row is not exported.
        QStringList fields{entry.verification.date.toString(Qt::ISODate),
                           csvField(withoutExtension(entry.fileName))};
        for (const int pick : entry.verification.picks)
            fields << QString::number(pick);
        lines << fields.join(u',');
    }
    return lines.join(u'\n') + u'\n';
}

bool VerificationHistoryPage::exportTo(const QString& pngPath) const
{
    QString csvPath = pngPath;
    // A name ending in .png, in any letter case, loses that ending, so plot.PNG gives plot.csv;
    // any other name just gains .csv.
    if (csvPath.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        csvPath.chop(4);
    csvPath += QStringLiteral(".csv");
    QSaveFile png(pngPath);
    QSaveFile table(csvPath);
    // QSaveFile writes to a temporary file and replaces the target only on commit. The chain stops
    // at the first failed step, so the CSV is not attempted when the PNG failed.
    return png.open(QIODevice::WriteOnly) && picture().save(&png, "PNG") && png.commit() &&
           table.open(QIODevice::WriteOnly) && table.write(csv().toUtf8()) >= 0 && table.commit();
}

void VerificationHistoryPage::exportFiles()
{
    // The suggested name is built from the model and paper names, in the current directory.
    const QString suggested = QDir::current().filePath(
        tableText(Str::HistoryFileName)
            .arg(m_session.selection().shortModelName(), m_session.selection().paperName));
    const QString path = QFileDialog::getSaveFileName(this, tableText(Str::HistoryExportTitle),
                                                      suggested, QStringLiteral("PNG (*.png)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty path and nothing is written.
    if (path.isEmpty())
        return;
    if (!exportTo(path))
        showMessage(this, Str::CannotSaveToDisk);
}

void VerificationHistoryPage::goBack()
{
    // Falls back to the main page when there is no verification page to go back to.
    if (!registry().back(PageKind::Verification))
        goToMain();
}
