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

} // namespace
} // namespace quorvel
