/*
 * Runs the blind second look. openFromEntryPage draws a check chart for the points the entry page
 * shows, prints it and opens the page; start then gives each chart point an empty number box.
 * compare reads every box through readBox, stores the comparisons in the session's SecondLook and
 * shows the figure. keepFirst, takeSecond and goBack then return to the entry page that drew the
 * chart. The chart, its comparisons and that entry page all live in the session's SecondLook, so
 * the page keeps only its widget lists. The keep and take buttons stay off until a comparison has
 * been made with nothing edited since.
 */
#include "pages/graybalance/second_look_page.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "pages/common/gray_point_name.h"
#include "pages/common/page_registry.h"
#include "pages/common/reference_chart_print.h"
#include "pages/common/wizard_session.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "ui_second_look_page.h"

#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

// Gray points are numbered in steps of five percent, so point 9 reads as 45.
QString percentText(int grayPoint)
{
    return QString::number(5 * grayPoint);
}

// Always signed, so an unchanged level reads +0 and one two levels lower reads -2.
QString signedLevel(int difference)
{
    return QString::asprintf("%+d", difference);
}

// Apart, and any value the switch does not name, both end on the apart string.
int verdictText(CheckChart::Verdict verdict)
{
    switch (verdict) {
    case CheckChart::Verdict::Same:
        return Str::CheckVerdictSame;
    case CheckChart::Verdict::Neighbours:
        return Str::CheckVerdictNeighbours;
    case CheckChart::Verdict::Apart:
        break;
    }
    return Str::CheckVerdictApart;
}

} // namespace

SecondLookPage::SecondLookPage(PageRegistry& registry, WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::SecondLook, registry, parent),
      m_ui(std::make_unique<Ui::SecondLookPage>()), m_session(session)
{
    m_ui->setupUi(this);
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);
    // The two arrays pair label and box by position, and start and readBox index both with the
    // same box number.
    m_percents = {m_ui->percent0, m_ui->percent1, m_ui->percent2, m_ui->percent3};
    m_numbers = {m_ui->number0, m_ui->number1, m_ui->number2, m_ui->number3};
    // Digits only; which numbers the chart has is told in words on Compare.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,3}"));
    for (QLineEdit* number : m_numbers) {
        // The validator is a child of its box, so Qt deletes it with the box.
        number->setValidator(new QRegularExpressionValidator(digits, number));
        // Any edit turns the keep and take buttons off, and Return in any box runs the whole
        // comparison, as the button does.
        connect(number, &QLineEdit::textEdited, this, &SecondLookPage::numbersEdited);
        connect(number, &QLineEdit::returnPressed, this, &SecondLookPage::compare);
    }
    connect(m_ui->compareButton, &QPushButton::clicked, this, &SecondLookPage::compare);
    connect(m_ui->keepButton, &QPushButton::clicked, this, &SecondLookPage::keepFirst);
    connect(m_ui->takeButton, &QPushButton::clicked, this, &SecondLookPage::takeSecond);
    connect(m_ui->backButton, &QPushButton::clicked, this, &SecondLookPage::goBack);
}

SecondLookPage::~SecondLookPage() = default;

void SecondLookPage::openFromEntryPage(PageRegistry& registry, WizardPage& entryPage,
                                       WizardSession& session, PointFilter filter)
{
    BalanceState& state = session.balance();
    BalanceState::Selections selections{};
    // A group with no selected point is refused before any chart is drawn.
    if (state.GetSelections(selections, filter) == 0) {
        showMessage(&entryPage, Str::NeedOnePoint);
        return;
    }
    // The chart is drawn and kept in the session before printing, together with the entry page's
    // kind, which handBack and goBack later return to.
    const CheckChart& chart = session.secondLook().drawChart(state, filter, entryPage.kind());
    // After a failed print the user stays on the entry page and the second look is not opened.
    if (printCheckChart(entryPage, registry.context(), session, chart).isFailed())
        return;
    WizardPage* page = registry.page(PageKind::SecondLook);
    // The page is installed once and then reused; start resets it for the chart just printed.
    if (page == nullptr)
        page = &registry.install(std::make_unique<SecondLookPage>(registry, session));
    static_cast<SecondLookPage*>(page)->start();
    registry.forward(*page);
}

void SecondLookPage::start()
{
    const CheckChart& chart = m_session.secondLook().chart();
    const int count = int(chart.points().size());
    // Boxes beyond the chart's point count are emptied, disabled and named as unused, so a chart
    // of two points leaves boxes 2 and 3 off.
    for (int box = 0; box < int(m_numbers.size()); ++box) {
        QLineEdit* number = m_numbers[box];
        number->clear();
        number->setEnabled(box < count);
        if (box >= count) {
            number->setAccessibleName(tableText(Str::UnusedPointName));
            m_percents[box]->clear();
            continue;
        }
        const int k = chart.points()[box].grayPoint;
        number->setAccessibleName(grayPointName(k));
        m_percents[box]->setText(percentText(k) + QLatin1Char('%'));
    }
    // A fresh chart clears the old figure, and neither set of picks can be handed back before a
    // new comparison.
    m_ui->figure->clear();
    m_ui->keepButton->setEnabled(false);
    m_ui->takeButton->setEnabled(false);
}

void SecondLookPage::numbersEdited()
{
    // A figure of other numbers than those shown would mislead.
    m_ui->keepButton->setEnabled(false);
    m_ui->takeButton->setEnabled(false);
}

int SecondLookPage::readBox(int box)
{
    const CheckChart& chart = m_session.secondLook().chart();
    const int k = chart.points()[box].grayPoint;
    // first and last are the check numbers of patch 1 and of the last patch of this box's lattice,
    // quoted in each refusal as the range to type.
    const QString first = QString::number(CheckChart::checkNumber(box, 1));
    const QString last = QString::number(CheckChart::checkNumber(box, LatticeSlot::PatchCount));
    QLineEdit* edit = m_numbers[box];
    const QString typed = edit->text();
    const CheckChart::NumberReading reading =
        typed.isEmpty() ? CheckChart::NumberReading{} : chart.read(box, typed.toInt());
    if (reading.reading == CheckChart::Reading::Patch)
        return reading.checkPatch;

    // Focus and selection go to the refused box so that the user can retype at once.
    edit->setFocus();
    edit->selectAll();
    switch (reading.reading) {
    case CheckChart::Reading::Empty:
        showFilledMessage(this, Str::CheckNumberMissing, {percentText(k)});
        break;
    case CheckChart::Reading::ReferenceNumber:
        showFilledMessage(this, Str::CheckNumberReference, {typed, percentText(k), first, last});
        break;
    // A number that belongs to another point's patches names both points, so the message tells the
    // user which box it belongs in.
    case CheckChart::Reading::OtherPoint: {
        const int other = chart.points()[reading.otherBox].grayPoint;
        showFilledMessage(this, Str::CheckNumberOtherPoint,
                          {typed, percentText(other), percentText(k), first, last});
        break;
    }
    case CheckChart::Reading::OutOfRange:
    case CheckChart::Reading::Patch:
        showFilledMessage(this, Str::CheckNumberOutOfRange, {typed, percentText(k), first, last});
        break;
    }
    // 0 tells compare to stop, and the user has already been told why.
    return 0;
}

void SecondLookPage::compare()
{
    SecondLook& look = m_session.secondLook();
    const CheckChart& chart = look.chart();
    SecondLook::Comparisons comparisons;
    // Boxes are read in order, and the first refusal ends the comparison: the stored comparisons
    // are not replaced and the buttons keep their state.
    for (int box = 0; box < int(chart.points().size()); ++box) {
        const int checkPatch = readBox(box);
        if (checkPatch == 0)
            return;
        comparisons.push_back(chart.compare(box, checkPatch));
    }
    // The comparisons are stored in the session with the time they were made.
    look.setComparisons(std::move(comparisons), QDateTime::currentDateTime());
    showFigure();
    m_ui->keepButton->setEnabled(true);
    const auto& compared = look.comparisons();
    // Taking the second picks needs every point's second patch on the first chart; a secondPatch
    // of 0 marks one outside it, which showFigure also reports.
    m_ui->takeButton->setEnabled(std::all_of(compared.begin(), compared.end(),
                                             [](const auto& c) { return c.secondPatch != 0; }));
}

void SecondLookPage::showFigure()
{
    QStringList lines;
    const CheckChart::Comparison* worst = nullptr;
    for (const CheckChart::Comparison& c : m_session.secondLook().comparisons()) {
        // One line per point: its percentage, the lattice steps between the picks, the red, green
        // and blue differences as second minus first (131 against 128 shows +3), and the verdict.
        lines << tableText(Str::CheckPointFigure)
                     .arg(percentText(c.grayPoint))
                     .arg(c.steps)
                     .arg(signedLevel(c.secondColour[0] - c.firstColour[0]))
                     .arg(signedLevel(c.secondColour[1] - c.firstColour[1]))
                     .arg(signedLevel(c.secondColour[2] - c.firstColour[2]))
                     .arg(tableText(verdictText(c.verdict)));
        // worst keeps the first point with the largest step count, and a later tie does not
        // replace it.
        if (worst == nullptr || c.steps > worst->steps)
            worst = &c;
    }
    for (const CheckChart::Comparison& c : m_session.secondLook().comparisons()) {
        if (c.secondPatch == 0)
            lines << tableText(Str::CheckOutsideFirstChart).arg(percentText(c.grayPoint));
    }
    lines << QString();
    // With no comparisons, or a worst of zero steps, the summary says the picks agree.
    if (worst == nullptr || worst->steps == 0)
        lines << tableText(Str::CheckSummarySame);
    else
        lines << tableText(Str::CheckSummaryWorst)
                     .arg(percentText(worst->grayPoint))
                     .arg(worst->steps);
    m_ui->figure->setPlainText(lines.join(QLatin1Char('\n')));
}

void SecondLookPage::keepFirst()
{
    handBack(false);
}

void SecondLookPage::takeSecond()
{
    handBack(true);
}

void SecondLookPage::handBack(bool second)
{
    SecondLook& look = m_session.secondLook();
    // The numbers map to the lattices the chart was drawn from; laid out
    // anew since, the same patch numbers would be other colours.
    if (!look.chart().matches(m_session.balance())) {
        showMessage(this, Str::CheckChartOutdated);
        return;
    }
    // Each pick pairs the gray point with its first or its second patch; the take button was
    // enabled only when no second patch was 0.
    SecondLook::Picks picks;
    for (const CheckChart::Comparison& c : look.comparisons())
        picks.emplace_back(c.grayPoint, second ? c.secondPatch : c.firstPatch);
    look.handBack(std::move(picks), second);
    // The registry returns to the entry page recorded when the chart was drawn.
    registry().back(look.entryPage());
}

void SecondLookPage::goBack()
{
    SecondLook& look = m_session.secondLook();
    // Going back hands back an empty pick list, with the choice previously recorded by tookSecond.
    look.handBack({}, look.tookSecond());
    registry().back(look.entryPage());
}
