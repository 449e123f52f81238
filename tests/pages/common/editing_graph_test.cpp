#include "engine/amount_scale.h"
#include "engine/offset_scale.h"
#include "pages/common/editing_graph.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// A drag as a user makes it on either page's graph, through real mouse
// events: the cross shows where a press or a double click does something
// (and, on the gray tone graph, all through a drag), each move of the held
// point is an edit, and the read-out follows the point while it is held.
TEST(EditingGraphTest, DragsByTheRulesOfEachPageAndShowsTheCrossWhereTheyOfferAnEdit)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CurveScale>()> scale;
        GraphEditor::Rules rules;
        QPoint point;     // a marked point of the current curve
        QPoint empty;     // where nothing can be taken or added
        QPoint aboveBand; // over the point's column, above the band
        bool crossAbove;  // the cross while the drag is held up there
    };
    const Case cases[] = {
        {"curve editor",
         [] { return std::make_unique<OffsetScale>(CurveMode::Rgb); },
         GraphEditor::Rules::linkedCurves(),
         {257, 91},
         {121, 3},
         {257, 3},
         false},
        {"gray tone",
         [] { return std::make_unique<AmountScale>(); },
         GraphEditor::Rules::singleCurve(),
         {401, 91},
         {201, 91},
         {401, 1},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingGraph graph;
        auto editor = std::make_unique<GraphEditor>(c.scale(), c.rules);
        for (EditableCurve& curve : editor->curves())
            curve.LoadNeutral(ChannelCurve::kUnitGain);
        graph.setEditor(std::move(editor));
        graph.setChannel(0);
        graph.resize(graph.sizeHint());
        graph.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
        int edits = 0;
        std::optional<QPoint> shown;
        bool held = false;
        QObject::connect(&graph, &EditingGraph::curvesEdited, [&] { ++edits; });
        QObject::connect(&graph, &EditingGraph::readOut, [&](std::optional<QPoint> at, bool h) {
            shown = at;
            held = h;
        });
        const QPoint origin = graph.controlRect().topLeft();
        const auto cursor = [&] { return graph.cursor().shape(); };
        if (c.rules.linked) {
            // As the window system sends a double click.
            QTest::mousePress(&graph, Qt::LeftButton, {}, origin + c.point);
            QTest::mouseRelease(&graph, Qt::LeftButton, {}, origin + c.point);
            QTest::mouseDClick(&graph, Qt::LeftButton, {}, origin + c.point);
            QTest::mouseRelease(&graph, Qt::LeftButton, {}, origin + c.point);
            ASSERT_EQ(edits, 1) << "a point added on the straight line";
        }
        const int before = edits;

        QTest::mouseMove(&graph, origin + c.empty);
        EXPECT_EQ(cursor(), Qt::ArrowCursor);
        QTest::mouseMove(&graph, origin + c.point);
        EXPECT_EQ(cursor(), Qt::CrossCursor);
        QTest::mousePress(&graph, Qt::LeftButton, {}, origin + c.point);
        EXPECT_EQ(cursor(), Qt::CrossCursor);
        EXPECT_EQ(shown, c.point);
        EXPECT_TRUE(held) << "the read-out shows the point taken";
        QTest::mouseMove(&graph, origin + c.aboveBand);
        EXPECT_EQ(cursor(), c.crossAbove ? Qt::CrossCursor : Qt::ArrowCursor);
        EXPECT_EQ(edits, before + 1);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->x(), c.point.x());
        EXPECT_LT(shown->y(), c.point.y()) << "the point went up to the band's top";
        QTest::mouseRelease(&graph, Qt::LeftButton, {}, origin + c.aboveBand);
        EXPECT_EQ(cursor(), Qt::ArrowCursor);
        EXPECT_FALSE(held);
        QTest::mouseMove(&graph, origin + c.point);
        EXPECT_EQ(edits, before + 1) << "released, the mouse moves nothing";
    }
}

} // namespace
