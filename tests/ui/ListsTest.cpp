#include "../stage/StageFixture.h"

#include "ui/PagedList.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A list 300 high with rows of 60: five in view.
struct Lists : StageFixture {
    Lists()
    {
        list.setPosition(designCentre);
        note.setPosition(designCentre);
    }

    static Node cell(Stage& stage)
    {
        const Label label = Label::make(stage);
        label.setSize({400, 60});
        return label;
    }

    template <class Rows>
    void showNumbers(Rows& rows)
    {
        rows.setCells([this] { return cell(stage); },
                      [](const Node& cell, int number, int) { Label::from(cell).setText(QString::number(number)); });
    }

    static std::vector<int> numbers(int from, int count)
    {
        std::vector<int> numbers(static_cast<size_t>(count));
        std::iota(numbers.begin(), numbers.end(), from);
        return numbers;
    }

    QStringList shown() const
    {
        QStringList texts;
        for (const Node& cell : list.cells())
            texts.append(Label::from(cell).text());
        return texts;
    }

    // As the player would: drags up until the list stops at its end.
    void scrollToEnd()
    {
        const Rect view = list.boundsInScene();
        for (int drag = 0; drag < 4; ++drag) {
            hands.drag(view.center() - Point(0, 100), view.center() + Point(0, 400));
            hands.wait(1s);
        }
    }

    CellList list = scene.add<CellList>(Size(400, 300));
    Label note = scene.add<Label>("Nothing yet");
};

TEST_F(Lists, TheFillerShowsItsNoteOnlyWhenTheRowsAreKnownToBeNone)
{
    ListFiller<int> rows(list, note);
    showNumbers(rows);
    EXPECT_FALSE(note.isVisible());
    rows.fill({});
    EXPECT_TRUE(note.isVisible());
    rows.append(numbers(1, 3));
    EXPECT_FALSE(note.isVisible());
    EXPECT_THAT(shown(), ElementsAre("1", "2", "3"));
    rows.clear();
    EXPECT_FALSE(note.isVisible());
    EXPECT_THAT(shown(), IsEmpty());

    // Appending below leaves the view alone; a fill starts again from the top.
    rows.fill(numbers(1, 20));
    list.scrollToRow(10);
    rows.append(numbers(21, 20));
    EXPECT_EQ(shown().front(), "11");
    rows.fill(numbers(100, 20));
    EXPECT_EQ(shown().front(), "100");

    // A record of the newest: the oldest go.
    rows.keepLast(5);
    EXPECT_THAT(shown(), ElementsAre("115", "116", "117", "118", "119"));
    rows.update(0, 7);
    EXPECT_EQ(shown().front(), "7");
}

struct Asked {
    std::vector<int> pages;
    std::function<void(int)> ask()
    {
        return [this](int page) { pages.push_back(page); };
    }
};

TEST_F(Lists, OnePageIsAskedForAtATimeAndNoLossStopsThePaging)
{
    Asked asked;
    Pager pager(clock, asked.ask(), {.firstPage = 0, .patience = 10s});
    pager.restart();
    EXPECT_EQ(pager.state(), PageState::Loading);
    pager.reachedEnd();
    EXPECT_THAT(asked.pages, ElementsAre(0));

    EXPECT_TRUE(pager.arrived(true, false));
    EXPECT_EQ(pager.state(), PageState::Loaded);
    EXPECT_FALSE(pager.arrived(true, false)) << "a second reply to one request";
    pager.reachedEnd();
    pager.reachedEnd();
    EXPECT_THAT(asked.pages, ElementsAre(0, 1));

    // A failure is asked for again at the next scroll to the end.
    EXPECT_TRUE(pager.failed());
    EXPECT_EQ(pager.state(), PageState::Failed);
    pager.reachedEnd();
    EXPECT_THAT(asked.pages, ElementsAre(0, 1, 1));

    // So is a page that never comes, once its time has passed.
    clock.advance(9s);
    pager.reachedEnd();
    EXPECT_THAT(asked.pages, ElementsAre(0, 1, 1));
    clock.advance(1s);
    pager.reachedEnd();
    EXPECT_THAT(asked.pages, ElementsAre(0, 1, 1, 1));

    // A page without rows is asked for again; the last one ends the paging until a reload.
    EXPECT_TRUE(pager.arrived(false, false));
    pager.reachedEnd();
    EXPECT_TRUE(pager.arrived(true, true));
    EXPECT_EQ(pager.state(), PageState::Ended);
    pager.reachedEnd();
    EXPECT_THAT(asked.pages, ElementsAre(0, 1, 1, 1, 1));
    pager.restart();
    EXPECT_THAT(asked.pages, ElementsAre(0, 1, 1, 1, 1, 0));
}

TEST_F(Lists, ThePagedListAddsEachPageBelowTheLastWhereThePlayerScrollsToIt)
{
    Asked asked;
    PagedList<int> pages(clock, list, note, asked.ask());
    showNumbers(pages.rows());
    pages.reload();
    pages.arrived(numbers(1, 10));
    EXPECT_THAT(asked.pages, ElementsAre(1));
    EXPECT_THAT(shown(), ElementsAre("1", "2", "3", "4", "5"));

    scrollToEnd();
    EXPECT_THAT(asked.pages, ElementsAre(1, 2));
    const QStringList atTheEnd = shown();
    pages.arrived(numbers(11, 10));
    EXPECT_EQ(shown(), atTheEnd);
    EXPECT_EQ(pages.rows().rows().size(), 20U);

    // A failed page keeps what is there, and the next scroll asks again.
    scrollToEnd();
    pages.failed();
    EXPECT_EQ(pages.state(), PageState::Failed);
    scrollToEnd();
    pages.arrived(numbers(21, 3), true);
    EXPECT_THAT(asked.pages, ElementsAre(1, 2, 3, 3));
    scrollToEnd();
    EXPECT_EQ(pages.state(), PageState::Ended);
    EXPECT_EQ(shown().back(), "23");
    EXPECT_FALSE(note.isVisible());

    // A new tab starts again; a first page too short to scroll brings the next with it, as no scroll could.
    pages.reload();
    EXPECT_THAT(shown(), IsEmpty());
    pages.arrived(numbers(1, 2));
    EXPECT_THAT(asked.pages, ElementsAre(1, 2, 3, 3, 1, 2));
    pages.arrived({});
    EXPECT_THAT(shown(), ElementsAre("1", "2"));
    EXPECT_EQ(pages.state(), PageState::Loaded);

    pages.reload();
    pages.arrived({});
    EXPECT_TRUE(note.isVisible());
}

// Each paged list that jumps after a later page, as its screen makes it: where it stands after pages of 10, 10 and 10
// rows, each asked for by a scroll to the end, then after an empty one that is not the last. Rows of 60 in a list
// 300 high: 10 rows leave a range of 300, 20 rows 900, 30 rows 1500.
struct Jumping {
    const char* list;
    int firstPage;
    PageJump jump;
    std::vector<double> percents;
};

TEST_F(Lists, ALaterPageMovesTheListWhereItsJumpSaysOnTheNextFrame)
{
    const std::vector<Jumping> cases{
        // Where the player scrolled it: at the old end.
        {"a list that keeps its place", 1, PageJump::None, {0, 100.0 / 3, 60, 100}},
        {"the standing players", 0, PageJump::ToThePage, {0, 50, 66, 100}},
        {"the points history", 1, PageJump::ToThePage, {0, 50, 66, 100}},
        // The empty fourth page counts as the third.
        {"the leaderboards", 1, PageJump::ToThePageOrTheOneBefore, {0, 50, 66, 66}},
    };
    for (const Jumping& c : cases) {
        SCOPED_TRACE(c.list);
        Asked asked;
        PagedList<int> pages(clock, list, note, asked.ask(), {.firstPage = c.firstPage}, c.jump);
        showNumbers(pages.rows());
        pages.reload();
        std::vector<double> seen;
        for (const int count : {10, 10, 10, 0}) {
            if (!seen.empty())
                scrollToEnd();
            const double before = list.percent();
            pages.arrived(numbers(1, count));
            const double atOnce = list.percent();
            hands.wait(100ms);
            seen.push_back(list.percent());
            // The list is laid out for the new rows before it moves.
            if (c.jump != PageJump::None && seen.size() > 1 && count > 0) {
                EXPECT_NE(atOnce, seen.back()) << "after page " << seen.size();
            }
            if (count == 0 && c.jump != PageJump::ToThePageOrTheOneBefore) {
                EXPECT_EQ(seen.back(), before);
            }
        }
        EXPECT_THAT(asked.pages, ElementsAre(c.firstPage, c.firstPage + 1, c.firstPage + 2, c.firstPage + 3));
        ASSERT_EQ(seen.size(), c.percents.size());
        for (size_t page = 0; page < seen.size(); ++page)
            EXPECT_NEAR(seen[page], c.percents[page], 0.01) << "after page " << page + 1;
    }
}

} // namespace
} // namespace quorvel
