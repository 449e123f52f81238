/*
 * Turns the main window's choices into a chart request and prints it through the shared chart
 * printer. Each print first resolves the paper with request(), then the channel tables with
 * tablesOf(); either helper shows its own message on failure and returns nothing, and the print
 * then ends without further word. The proof fills two halves and the ring-around one table set
 * built from the paper's record and the tables, and both end in print(), which reports only the
 * outcome.
 */
#include "app/check_sheet_print.h"

#include "correction/correction_lookup.h"
#include "desktop/message_box.h"
#include "engine/paper_table_choice.h"
#include "pages/common/page_context.h"
#include "pages/common/print_outcome_message.h"
#include "platform/table_text.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

#include <QDir>

CheckSheetPrint::CheckSheetPrint(QWidget& owner, const PageContext& context, Choices choices)
    : m_owner(owner), m_context(context), m_choices(std::move(choices))
{
}

void CheckSheetPrint::printProof(const QString& beforeName)
{
    PaperRecord paper;
    std::optional<ChartRequest> proof = request(ChartType::BeforeAfterProof, paper);
    if (!proof)
        return;
    // Both are looked up even when the first fails, so each unusable file shows its own message.
    const std::optional<ChannelTables> before = tablesOf(beforeName);
    const std::optional<ChannelTables> after = tablesOf(m_choices.balanceName);
    if (!before || !after)
        return;
    // The date of the file on the left is read from the file itself: it is
    // not the one the window shows.
    QString beforeDate;
    if (!beforeName.isEmpty()) {
        GrayBalanceFile file;
        // An unreadable file leaves the date empty; the proof still prints.
        if (file.Read(QDir(m_choices.balanceFolder).filePath(beforeName)))
            beforeDate = file.FileDateText();
    }
    proof->proof = {ChartRequest::ProofHalf{beforeName, beforeDate, *before},
                    ChartRequest::ProofHalf{m_choices.balanceName, m_choices.balanceDate, *after}};
    proof->testPictureName = m_choices.testImage;
    print(*proof);
}

void CheckSheetPrint::printRingAround()
{
    PaperRecord paper;
    std::optional<ChartRequest> ring = request(ChartType::RingAround, paper);
    if (!ring)
        return;
    const std::optional<ChannelTables> tables = tablesOf(m_choices.balanceName);
    if (!tables)
        return;
    ring->balanceFileName = m_choices.balanceName;
    ring->balanceDate = m_choices.balanceDate;
    ring->ringAround = RingAround::make(paper, *tables);
    print(*ring);
}

std::optional<ChartRequest> CheckSheetPrint::request(ChartType chartType, PaperRecord& paper)
{
    // The paper as the test print finds it: a model without a table of its
    // own prints on the generic table's general paper.
    const GrayBalanceValues& values = m_choices.values;
    // Local copies: a fallback to the generic table changes these without touching the window's
    // values.
    PaperTableUse otherPrinter = values.otherPrinter;
    int paperKey = values.paperKey;
    PaperTable table;
    const PaperTableChoice choice =
        choosePaperTable(table, m_choices.modelFolder.toStdString(), values.stage,
                         otherPrinter == PaperTableUse::OtherPrinter);
    if (choice == PaperTableChoice::FellBackToGeneric) {
        otherPrinter = PaperTableUse::OtherPrinter;
        paperKey = GeneralPaperKey;
    }
    // A failed table and a paper key missing from it end with the same message.
    if (choice == PaperTableChoice::Failed || !table.FindRecord(paperKey, paper)) {
        showMessage(&m_owner, Str::PatchTableNotFound);
        return std::nullopt;
    }
    // The header names the other-printer table when it was chosen or fallen back to, and the model
    // folder otherwise.
    return ChartRequest(chartType, m_choices.printerName, paperKey,
                        otherPrinter == PaperTableUse::OtherPrinter
                            ? tableText(Str::OtherPrinterTable)
                            : m_choices.modelFolder,
                        values.paperName);
}

std::optional<ChannelTables> CheckSheetPrint::tablesOf(const QString& fileName)
{
    // No file at all means the identity tables, so that half shows no gray balance.
    if (fileName.isEmpty())
        return ChartRequest::identityTables();
    const QString path = QDir(m_choices.balanceFolder).filePath(fileName);
    const CorrectionInForce found = CorrectionLookup(m_context.registry).forFile(path);
    if (found.tables)
        return found.tables->tables();
    // A missing file and one present but unusable get different messages, both naming the full
    // path.
    showMessage(&m_owner,
                found.problem == CorrectionProblem::FileMissing ? Str::FileNotFound
                                                                : Str::CannotReadFile,
                path);
    return std::nullopt;
}

void CheckSheetPrint::print(const ChartRequest& request)
{
    // A failure has been told; the window stays as it is.
    static_cast<void>(showPrintOutcome(&m_owner, m_context.charts.print(&m_owner, request)));
}
