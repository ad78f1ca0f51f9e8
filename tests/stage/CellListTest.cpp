#include "StageFixture.h"

#include "stage/Scrolling.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::Le;

// The sampler's list is 300 high, with rows of 70 and 10 between them.
struct CellListTest : StageFixture {
    CellListTest()
    {
        list.setCells(sampler->find<Template>("row"), [this](const Node& cell, int row) {
            ++fills;
            cell.setName("cell");
            cell.find<Label>("name").setText("Row " + QString::number(row));
            cell.onTap(note("row " + QString::number(row)));
        });
    }

    // The rows whose cells are in view, read off the screen from the top.
    QStringList rowsInSight() const
    {
        std::vector<Node> cells = hands.allInSight("list/cell");
        std::ranges::sort(cells, std::greater(), [](const Node& cell) { return cell.boundsInScene().center().y(); });
        QStringList rows;
        for (const Node& cell : cells)
            rows.append(Label::from(cell.find("name")).text());
        return rows;
    }

    Weak<Scene> sampler = stage.show<Scene>(stage, "ThemeSampler");
    CellList list = sampler->find<CellList>("list");
    int fills = 0;
};

TEST_F(CellListTest, OnlyTheRowsInViewHaveCellsHoweverLongTheList)
{
    list.setCount(10'000);
    EXPECT_EQ(list.count(), 10'000);
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 0", "Row 1", "Row 2", "Row 3"));
    EXPECT_EQ(list.cellsMade(), 4);
    EXPECT_EQ(fills, 4);
    EXPECT_TRUE(list.canScroll());

    list.scrollToEnd();
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 9996", "Row 9997", "Row 9998", "Row 9999"));
    EXPECT_THAT(list.cellsMade(), Le(5));
    hands.tapAt(list.cells().back().boundsInScene().center());
    EXPECT_THAT(log, ElementsAre("row 9999"));
}

TEST_F(CellListTest, ScrollingHandsTheCellsThatLeaveToTheRowsThatComeAndTapsFollowTheRows)
{
    list.setCount(50);
    const int made = list.cellsMade();
    const Rect view = list.boundsInScene();
    for (int drag = 0; drag < 6; ++drag) {
        hands.drag(view.center() - Point(0, 120), view.center() + Point(0, 120));
        hands.wait(1s);
    }
    // Never more cells than fit at once: one more when a row is cut at each edge.
    EXPECT_THAT(list.cellsMade(), Le(made + 1));
    const std::vector<Node> cells = list.cells();
    ASSERT_FALSE(cells.empty());
    const QString first = Label::from(cells.front().find("name")).text();
    EXPECT_NE(first, "Row 0");
    hands.tap(cells.front());
    EXPECT_THAT(log, ElementsAre(first.toLower()));

    // And back to the top, where a recycled cell shows its first row again.
    list.scrollToStart();
    EXPECT_EQ(rowsInSight().front(), "Row 0");
    EXPECT_THAT(list.cellsMade(), Le(made + 1));
}

TEST_F(CellListTest, AppendedRowsLeaveWhatIsInViewWhereItIs)
{
    list.setCount(20);
    list.scrollToRow(10);
    const Point shown = list.cellOf(10).boundsInScene().center();
    EXPECT_EQ(rowsInSight().front(), "Row 10");

    const int fillsBefore = fills;
    list.setCount(40);
    EXPECT_EQ(list.cellOf(10).boundsInScene().center(), shown);
    // Nothing in view changed, so nothing is filled again.
    EXPECT_EQ(fills, fillsBefore);
    list.scrollToEnd();
    EXPECT_EQ(rowsInSight().back(), "Row 39");

    // Fewer rows: the view keeps to what is left, and rows past the end lose their cells.
    list.setCount(5);
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 1", "Row 2", "Row 3", "Row 4"));
    list.setCount(0);
    EXPECT_TRUE(rowsInSight().isEmpty());
    EXPECT_FALSE(list.canScroll());
}

TEST_F(CellListTest, RowsTakeTheirOwnHeightsAndAReloadMeasuresAndFillsThemAgain)
{
    std::vector<double> heights{40, 150, 70, 200, 70};
    int measured = 0;
    list.setRowHeights([&](int row) {
        ++measured;
        return heights[size_t(row)];
    });
    list.setCount(int(heights.size()));
    // From the top: 0, 40 + 10, 200 + 10, 280 + 10; the view ends at 300, so row 3 shows its top 10 points, and
    // row 4, out of sight below, is not measured yet.
    EXPECT_EQ(measured, 4);
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 0", "Row 1", "Row 2", "Row 3"));
    const Rect view = list.boundsInScene();
    // Scene coordinates are y-up: the rectangles' bottoms are their upper edges.
    EXPECT_DOUBLE_EQ(view.bottom() - list.cellOf(2).boundsInScene().bottom(), 210);

    heights = {400, 400, 400, 400, 400};
    const int fillsBefore = fills;
    list.reload(5);
    // Only the first row is in view now.
    EXPECT_EQ(measured, 5);
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 0"));
    EXPECT_EQ(fills, fillsBefore + 1);
    list.refill(0);
    EXPECT_EQ(fills, fillsBefore + 2);
    list.refill(4);
    EXPECT_EQ(fills, fillsBefore + 2);
}

// The rows alternate between 40 and 120 high, and the last thousand are 200: neither the first cell's 70 nor the
// measured rows' average is right for the rows still to come.
TEST_F(CellListTest, ALongListMeasuresARowOnlyWhenItOrOneBelowItComesIntoView)
{
    int measured = 0;
    list.setRowHeights([&](int row) {
        ++measured;
        return row >= 9000 ? 200.0 : row % 2 == 0 ? 40.0 : 120.0;
    });
    list.setCount(10'000);
    // Tops at 0, 50, 180, 230; row 4's, at 360, is past the view.
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 0", "Row 1", "Row 2", "Row 3"));
    EXPECT_EQ(measured, 4);
    EXPECT_TRUE(list.canScroll());

    // Rows measured under the finger leave those in view where they were, and the list follows the finger exactly.
    const Rect view = list.boundsInScene();
    hands.press(view.center());
    hands.moveTo(view.center() + Point(0, 40));
    const double before = list.cellOf(3).boundsInScene().center().y();
    hands.moveTo(view.center() + Point(0, 140));
    EXPECT_DOUBLE_EQ(list.cellOf(3).boundsInScene().center().y(), before + 100);
    ASSERT_TRUE(list.cellOf(4));
    // Scene coordinates are y-up: a rectangle's bottom is its upper edge, where a row's cell stands.
    EXPECT_DOUBLE_EQ(list.cellOf(3).boundsInScene().bottom() - list.cellOf(4).boundsInScene().bottom(), 130);
    hands.release(view.center() + Point(0, 140));
    hands.wait(1s);

    // A row far down is brought to the top of the view, and the rows below it stand by their own heights.
    list.scrollToRow(5000);
    EXPECT_EQ(rowsInSight().front(), "Row 5000");
    EXPECT_DOUBLE_EQ(view.bottom() - list.cellOf(5000).boundsInScene().bottom(), 0);
    EXPECT_THAT(measured, Le(5010));
    const std::vector<Node> cells = list.cells();
    for (size_t at = 1; at < cells.size(); ++at)
        EXPECT_DOUBLE_EQ(cells[at - 1].boundsInScene().bottom() - cells[at].boundsInScene().bottom(),
                         at % 2 ? 50 : 130);

    // The end is the real one, and so is the length.
    list.scrollToEnd();
    EXPECT_EQ(rowsInSight().back(), "Row 9999");
    // The last row, 200 high, ends at the foot of the view.
    EXPECT_DOUBLE_EQ(list.cells().back().boundsInScene().bottom() - view.top(), 200);
    EXPECT_DOUBLE_EQ(list.length(), 4500 * 40 + 4500 * 120 + 1000 * 200 + 9999 * 10);
    EXPECT_EQ(measured, 10'000);

    // A reload forgets the heights and measures again only what it shows.
    list.scrollToStart();
    list.reload(10'000);
    EXPECT_EQ(measured, 10'004);
    EXPECT_THAT(rowsInSight(), ElementsAre("Row 0", "Row 1", "Row 2", "Row 3"));
}

// Heavy rows: those in view at once, then one a frame, and a new filling drops what the old one still owed.
TEST_F(StageFixture, RowsInViewFirstBuildsTheRestOneAFrameAndANewFillingDropsTheOld)
{
    const ListView list = scene.add<ListView>(Size(300, 300));
    Lifetime screen;
    RowsInViewFirst rows(list, screen.owner());
    QStringList made;
    const auto row = [&](const QString& filling) {
        return [&, filling](int index) {
            made.append(filling + QString::number(index));
            return Node::make(stage);
        };
    };
    rows.build(5, 2, row("a"));
    EXPECT_THAT(made, ElementsAre("a0", "a1"));
    hands.wait(20ms);
    EXPECT_EQ(list.count(), 3);
    EXPECT_FALSE(rows.isDone());

    list.clear();
    rows.build(2, 1, row("b"));
    hands.wait(1s);
    EXPECT_THAT(made, ElementsAre("a0", "a1", "a2", "b0", "b1"));
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(rows.isDone());

    // Nor is anything built once the screen has gone.
    rows.build(3, 1, row("c"));
    screen.end();
    hands.wait(1s);
    EXPECT_EQ(list.count(), 3);
}

} // namespace
} // namespace quorvel
