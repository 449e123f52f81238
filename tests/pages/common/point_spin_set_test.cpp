/*
 * Drives a point spin set over four number boxes and four percent labels, all children of one
 * shown page, and checks what the boxes show and what they report. Each test loads selections into
 * a balance state and then into the set, reading back box text, percent labels, enabled state and
 * the patchChosen signal. The tests show the darkest used point placed first, each patch prefixed
 * with 3 minus its position, patches kept within 1 to 91, and points at patch 0 dropped.
 */
#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "pages/common/point_spin_set.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Four number boxes and percent labels on a widget, over a balance state of
// the first paper of the generated "Lumen 7000" table.
class PointSpinSetTest : public ::testing::Test
{
protected:
    // Members are built in declaration order before this body runs, so state, page, the boxes and
    // the set already exist here; the paper is filled from the first record of the table loaded
    // from the work folder, and the page is shown before any test drives its boxes.
    PointSpinSetTest()
    {
        PaperTable papers(QUILL_WORKDIR);
        EXPECT_TRUE(papers.Load("Lumen 7000"));
        EXPECT_TRUE(papers.FindRecord(papers.paperList().at(0).key, paper));
        page.show();
    }

    // Each widget gets the page as its Qt parent, so the page deletes them when the fixture goes;
    // the array only holds the pointers.
    template <class T> std::array<T*, PointSpinSet::PositionCount> make()
    {
        return {new T(&page), new T(&page), new T(&page), new T(&page)};
    }

    void load(std::initializer_list<std::pair<int, int>> chosen)
    {
        // Value-initialized, so every point not listed keeps patch 0, which the set treats as a
        // point not in use.
        BalanceState::Selections selections{};
        for (auto [k, patch] : chosen)
            selections[k] = std::uint16_t(patch);
        // The set reads the state, so set.load has to follow every state.Load for the boxes to
        // show the new selections.
        state.Load(&selections, nullptr, BalanceMode::Adjust);
        set.load(state, PointFilter::MainOnly);
    }

    PaperRecord paper;
    BalanceState state{paper};
    QWidget page;
    PointSpinSet::Spins spins = make<ChartNumberSpin>();
    PointSpinSet::Labels percents = make<QLabel>();
    // Declared after the boxes and labels so they exist when it is built, and destroyed before
    // page deletes them.
    PointSpinSet set{spins, percents};
};

TEST_F(PointSpinSetTest, AllFourMainPointsShowDarkestFirstAsChartNumbers)
{
    load({{4, 46}, {9, 1}, {14, 91}, {18, 46}});
    // Darkest first: position 0 is point 18 and shows 300 + 46 = 346; position 3 is point 4 and
    // shows 000 + 46 = 046.
    const char* numbers[] = {"346", "291", "101", "046"};
    const char* labels[] = {"90%", "70%", "45%", "20%"};
    const int points[] = {18, 14, 9, 4};
    EXPECT_EQ(set.count(), 4);
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(spins[position]->isEnabled());
        EXPECT_EQ(spins[position]->text(), QString::fromLatin1(numbers[position]));
        EXPECT_EQ(percents[position]->text(), QString::fromLatin1(labels[position]));
        EXPECT_EQ(set.pointAt(position), points[position]);
    }
    // Positions outside 0 to 3 map to no point.
    EXPECT_EQ(set.pointAt(4), -1);
    EXPECT_EQ(set.pointAt(-1), -1);
}

TEST_F(PointSpinSetTest, PointsNotInUseLeaveTheRightBoxesBlankAndDisabled)
{
    // Points 9 and 18 at patch 0 drop out; points 14 and 4 move up to positions 0 and 1 and take
    // the prefix of their position, so point 14 with patch 12 reads 312 beside the 70% label.
    load({{4, 46}, {9, 0}, {14, 12}, {18, 0}});
    EXPECT_EQ(set.count(), 2);
    EXPECT_EQ(spins[0]->text(), QStringLiteral("312"));
    EXPECT_EQ(percents[0]->text(), QStringLiteral("70%"));
    EXPECT_EQ(spins[1]->text(), QStringLiteral("246"));
    EXPECT_EQ(percents[1]->text(), QStringLiteral("20%"));
    for (int position : {2, 3}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(spins[position]->isEnabled());
        EXPECT_TRUE(spins[position]->text().isEmpty());
        EXPECT_TRUE(percents[position]->text().isEmpty());
        EXPECT_EQ(set.pointAt(position), -1);
    }

    // Loading a full set again brings the boxes back.
    load({{4, 46}, {9, 46}, {14, 46}, {18, 46}});
    // A later full load re-enables and refills a box that an earlier load blanked.
    EXPECT_TRUE(spins[3]->isEnabled());
    EXPECT_EQ(spins[3]->text(), QStringLiteral("046"));
}

TEST_F(PointSpinSetTest, ArrowsStopAtTheEndsOfEachBoxAndReportPatchNumbers)
{
    struct Case
    {
        int position;
        int patch;     // loaded
        Qt::Key key;   // pressed once
        QString shown; // afterwards
        int chosen;    // patch reported, 0 for none
    };
    // At patch 91 Up and at patch 1 Down change nothing and report nothing; inside the range one
    // step moves the patch by one and reports it, e.g. position 3 from patch 9 Up shows 010 and
    // reports 10.
    const Case cases[] = {
        {0, 91, Qt::Key_Up, QStringLiteral("391"), 0},
        {0, 1, Qt::Key_Down, QStringLiteral("301"), 0},
        {0, 46, Qt::Key_Up, QStringLiteral("347"), 47},
        {3, 1, Qt::Key_Down, QStringLiteral("001"), 0},
        {3, 91, Qt::Key_Up, QStringLiteral("091"), 0},
        {3, 9, Qt::Key_Up, QStringLiteral("010"), 10},
        {2, 46, Qt::Key_Down, QStringLiteral("145"), 45},
    };
    const int points[] = {18, 14, 9, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        BalanceState::Selections selections{};
        for (int k : points)
            selections[k] = 46;
        // Every other point sits at 46, so only the box under test can be at an edge.
        selections[points[c.position]] = std::uint16_t(c.patch);
        state.Load(&selections, nullptr, BalanceMode::Adjust);
        set.load(state, PointFilter::MainOnly);

        // Made after the load so only what the key press sends is counted.
        QSignalSpy chosen(&set, &PointSpinSet::patchChosen);
        QTest::keyClick(spins[c.position], c.key);
        EXPECT_EQ(spins[c.position]->text(), c.shown);
        if (c.chosen == 0) {
            EXPECT_EQ(chosen.count(), 0);
        } else {
            ASSERT_EQ(chosen.count(), 1);
            // The signal carries the gray point first and the patch second.
            EXPECT_EQ(chosen[0][0].toInt(), points[c.position]);
            EXPECT_EQ(chosen[0][1].toInt(), c.chosen);
        }
    }
}

TEST_F(PointSpinSetTest, TypedNumbersOutsideTheBoxAreNotTaken)
{
    load({{4, 46}, {9, 46}, {14, 46}, {18, 46}});
    QSignalSpy chosen(&set, &PointSpinSet::patchChosen);
    // The spin's inner line edit is selected so the typed digits replace the whole number.
    QLineEdit* edit = spins[1]->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);

    edit->selectAll();
    // 399 is outside position 1's range of 201 to 291, prefix 2 with patches 1 to 91.
    QTest::keyClicks(spins[1], QStringLiteral("399"));
    QTest::keyClick(spins[1], Qt::Key_Return);
    EXPECT_EQ(spins[1]->value(), 246);
    // The box falls back to its number, and at most reports that again.
    for (const QList<QVariant>& report : chosen)
        EXPECT_EQ(report[1].toInt(), 46);
    chosen.clear();

    edit->selectAll();
    QTest::keyClicks(spins[1], QStringLiteral("212"));
    // A number inside the range is taken while typing, before any Return; the last report is point
    // 14 with patch 12.
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last()[0].toInt(), 14);
    EXPECT_EQ(chosen.last()[1].toInt(), 12);
}

TEST_F(PointSpinSetTest, NumbersFromADamagedFileShowClampedAndChangeNothing)
{
    // Made before the load, so the load itself is checked to send nothing.
    QSignalSpy chosen(&set, &PointSpinSet::patchChosen);
    load({{4, 46}, {9, 46}, {14, 46}, {18, 200}});
    // Patch 200 at point 18 shows as the top of position 0, 391.
    EXPECT_EQ(spins[0]->text(), QStringLiteral("391"));
    EXPECT_EQ(chosen.count(), 0);
    BalanceState::Selections selections{};
    state.GetSelections(selections, PointFilter::All);
    // The state keeps the 200 it was given; only the box shows the clamped number.
    EXPECT_EQ(selections[18], 200);
}

} // namespace
