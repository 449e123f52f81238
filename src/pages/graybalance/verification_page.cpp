/*
 * Shows the printer, paper and gray balance file in force, takes one patch number per main gray
 * point from four spin boxes and turns them into words with meaning(). Every change to a spin box
 * marks the page unsaved, clears the saved note and reshows the meaning and the realign button's
 * state. save() appends the dated entry to the verification record beside the file in force.
 * openHistory() builds a fresh history page, and openRealignment() maps each pick to a lattice
 * patch and hands the set to the realignment setup.
 */
#include "pages/graybalance/verification_page.h"

#include "desktop/message_box.h"
#include "engine/ring_around.h"
#include "files/date_text.h"
#include "files/gray_balance_file.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/realign_setup_page.h"
#include "pages/graybalance/verification_history_page.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "ui_verification_page.h"

#include <QDir>
#include <algorithm>

namespace {

// Percent of each main gray point, in the order of pick0 to pick3; a drift entered in pick1, for
// example, is reported at the 45 % point.
constexpr int MainPercents[Verification::PointCount] = {20, 45, 70, 90};

// Relies on the hue strings following Str::HueGreen in the same order as the directions from Green
// on: Green gives HueGreen, and the direction two past Green gives the string two past HueGreen.
QString hueName(RingAround::Direction direction)
{
    return tableText(Str::HueGreen + int(direction) - int(RingAround::Direction::Green));
}

} // namespace

VerificationPage::VerificationPage(PageRegistry& registry, WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::Verification, registry, parent),
      m_ui(std::make_unique<Ui::VerificationPage>()), m_session(session)
{
    m_ui->setupUi(this);
    const WizardSelection& selection = m_session.selection();
    m_ui->printerName->setText(selection.printerText());
    m_ui->paperName->setText(selection.paperName);
    QString file = selection.fileText();
    // With no file name the path stays empty, so saving is disabled, the no-file note is shown and
    // m_realignable stays false.
    if (!selection.fileName.isEmpty()) {
        m_balancePath = QDir(selection.folder).filePath(selection.fileName);
        GrayBalanceFile balance;
        // Only a file that reads gets its date shown and may be realigned; a path to a file that
        // fails to read is still kept, so saving stays enabled.
        if (balance.Read(m_balancePath)) {
            file += QStringLiteral("  ") + balance.FileDateText();
            // Relies on the enum order: only the stages from FourPoints to Realigned, inclusive,
            // count as realignable.
            m_realignable = selection.stage >= AdjustmentStage::FourPoints &&
                            selection.stage <= AdjustmentStage::Realigned;
        }
    }
    m_ui->fileName->setText(file);
    m_ui->saveButton->setEnabled(!m_balancePath.isEmpty());
    if (m_balancePath.isEmpty())
        m_ui->savedNote->setText(tableText(Str::VerifyNoFile));

    for (QSpinBox* pick : {m_ui->pick0, m_ui->pick1, m_ui->pick2, m_ui->pick3}) {
        // Any edit makes the saved note stale and the entry unsaved until save() succeeds again.
        connect(pick, &QSpinBox::valueChanged, this, [this] {
            m_changed = true;
            m_ui->savedNote->clear();
            showMeaning();
        });
    }
    connect(m_ui->saveButton, &QPushButton::clicked, this, &VerificationPage::save);
    connect(m_ui->historyButton, &QPushButton::clicked, this, &VerificationPage::openHistory);
    connect(m_ui->realignButton, &QPushButton::clicked, this, &VerificationPage::openRealignment);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &VerificationPage::goToMain);
    // Run once at the start so the text and the realign button match the spin boxes' initial
    // values before any edit.
    showMeaning();
}

VerificationPage::~VerificationPage() = default;

// Zero picks are skipped. Each other pick gives one line with the point's percent, the pick and
// the hues of its direction and the opposite one. With no line the page says the correction holds;
// otherwise the lines are followed by the realign hint. Example: picks {0, 3, 0, 0} give a line
// for 45 % with pick 3, then the hint.
QString VerificationPage::meaning(const Verification& verification)
{
    QStringList lines;
    for (int p = 0; p < Verification::PointCount; ++p) {
        const int pick = verification.picks[std::size_t(p)];
        if (pick == 0)
            continue;
        // The spin box value is taken directly as a RingAround direction, so a patch number and
        // its direction share one value.
        const auto neighbour = RingAround::Direction(pick);
        lines << tableText(Str::VerifyDrift)
                     .arg(MainPercents[p])
                     .arg(pick)
                     .arg(hueName(neighbour), hueName(RingAround::opposite(neighbour)));
    }
    if (lines.isEmpty())
        return tableText(Str::VerifyHolds);
    lines << tableText(Str::VerifyRealignHint);
    return lines.join(u'\n');
}

Verification VerificationPage::entered() const
{
    // To the second: the record keeps no more, so what is shown is what is kept.
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return {
        now,
        {m_ui->pick0->value(), m_ui->pick1->value(), m_ui->pick2->value(), m_ui->pick3->value()}};
}

void VerificationPage::showMeaning()
{
    const Verification verification = entered();
    m_ui->meaning->setPlainText(meaning(verification));
    // Realignment needs both a realignable file and at least one nonzero pick.
    const bool drifted = std::any_of(verification.picks.begin(), verification.picks.end(),
                                     [](int pick) { return pick != 0; });
    m_ui->realignButton->setEnabled(m_realignable && drifted);
}

void VerificationPage::save()
{
    const WizardSelection& selection = m_session.selection();
    const Verification verification = entered();
    // A record is opened on the balance path for each save. On failure the user sees the path, and
    // m_changed stays true, so the page still reports unsaved edits.
    if (!VerificationRecord(m_balancePath)
             .add(selection.shortModelName(), selection.paperKey, selection.paperName,
                  verification)) {
        showMessage(this, Str::CannotSaveToDisk, m_balancePath);
        return;
    }
    m_changed = false;
    m_ui->savedNote->setText(
        tableText(Str::VerifySaved).arg(formatDateText(verification.date, shortDateOrder())));
}

void VerificationPage::openHistory()
{
    // Made anew each time, so that it shows what was just kept.
    registry().forward(
        registry().install(std::make_unique<VerificationHistoryPage>(registry(), m_session)));
}

void VerificationPage::openRealignment()
{
    // Each neighbour is a patch of the realignment's own lattice, so the
    // pick says where the new centre lies; a point whose centre still looks
    // neutral stays on it.
    const Verification verification = entered();
    // Zero-initialised: only the slots named by MainPoints are set below, and all other selections
    // stay 0.
    BalanceState::Selections chosen{};
    for (int p = 0; p < Verification::PointCount; ++p) {
        const auto neighbour = RingAround::Direction(verification.picks[std::size_t(p)]);
        chosen[std::size_t(BalanceState::MainPoints[std::size_t(p)])] =
            std::uint16_t(RingAround::latticePatch(neighbour));
    }
    RealignSetupPage::openFromVerification(registry(), *this, m_session, chosen);
}
