/*
 * Builds rich labels on a real stage and checks what is drawn: the pieces, their rows and sizes,
 * and the whole texts of the game. Content comes either as markup or as elements inserted by code,
 * and both end in the same pieces. Widths are measured with plain labels of the same text, so that
 * the tests do not depend on the font's exact numbers.
 */
#include "ui/RichLabel.h"

#include "PictureFixture.h"
#include "base/MarkupFill.h"
#include "base/Utf8.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct RichText : PictureFixture {
    // The scene keeps the label; the reference lasts as long as it stays there.
    RichLabel& labelOf(const auto& content, Point corner = {100, 300})
    {
        RichLabel& label = *scene.add<RichLabel>(stage, content);
        label.setPosition(corner);
        return label;
    }

    // The pieces hang under an inner node with tag -1, not directly under the label.
    static std::vector<Node> piecesOf(const RichLabel& label) { return label.childByTag(-1).children(); }
};

TEST_F(RichText, OneRowIsAsWideAsItsPiecesAndKeepsTheirBlanks)
{
    EXPECT_EQ(labelOf(QString()).size(), Size(0, 0));
    RichLabel& label = labelOf(QString("ab <text size=48>cd</text><image file=nowhere.png/>"));
    // Adds to the content already there: ab and cd remain in front of ef.
    label.setRichString("ef");
    const auto pieces = piecesOf(label);
    ASSERT_THAT(hands.texts(), ElementsAre("ab ", "cd", "ef"));
    // Wider than ab alone, so the blank at its end was kept.
    EXPECT_GT(pieces[0].width(), Label::make(stage, "ab").width());
    // The row is as high as its largest text, here cd at size 48.
    EXPECT_EQ(label.size(), Size(pieces[0].width() + pieces[1].width() + pieces[2].width(), pieces[1].height()));
    EXPECT_EQ(pieces[0].boundsInScene().topLeft(), Point(100, 300));
}

TEST_F(RichText, BreaksAndLineFeedsStartRowsOnlyWhereTheyShould)
{
    const double line = Label::make(stage, "a", 26).height();
    const RichLabel& label = labelOf(QString("<default color=#F4C7B1 size=26 width=550/>a<br><br>b\nc"));
    // Four rows: a, the empty one between the two breaks, b and c. The width is the 550 asked for,
    // not that of the letters.
    EXPECT_EQ(label.size(), Size(550, 4 * line));
    EXPECT_EQ(Label(piecesOf(label)[0].state()).color(), QColor(244, 199, 177));
    // The same line feed in an element given by code starts no new row.
    EXPECT_EQ(piecesOf(labelOf(RichOptions{.size = {550, 0}, .elementsParams = {{.text = "b\nc"}}})).size(), 1);
}

TEST_F(RichText, WrapsWithoutLosingTextEvenInABoxOfNoWidth)
{
    const QString text = "ถ้าออกตอนนี้จะถือว่าหมอบ <b> and you lose 50K chips";
    const RichLabel& label = labelOf(fillMarkup("<default width=200/>%s", text));
    // The b tag inside the value is shown as text, and the rows together lose no blank.
    EXPECT_EQ(hands.texts().join(""), text);
    EXPECT_LT(label.width(), 240);

    RichLabel& narrow = labelOf(RichOptions{});
    // With ingoreSize off the width of 0 is a real limit. Each row still takes one letter with its
    // marks, or the wrapping would never get on.
    narrow.ingoreSize(false).insertText({.text = "ที่นี่x"}).refresh();
    EXPECT_THAT(textsInSight(narrow), ElementsAre("ที่", "นี่", "x"));
}

// "สูงสุด" (highest) is one word that the system's dictionary only knows as its two halves.
TEST_F(RichText, AHugeTextFromOutsideIsBoundedBeforeItIsWrapped)
{
    const QString huge(50'000, u'x');
    RichLabel& parsed = labelOf("<default size=26 width=550/>" + fillMarkup("<text>%s</text>", huge));
    RichLabel& inserted = labelOf(QString());
    inserted.setDefaultParams({.width = 550});
    inserted.insertText({.text = huge}).refresh();
    // Both ways in are bounded, the parsed markup and the inserted element.
    for (const RichLabel* label : {&parsed, &inserted}) {
        qsizetype shown = 0;
        for (const Node& piece : piecesOf(*label))
            shown += Label::from(piece).text().size();
        EXPECT_GT(shown, 1'000);
        EXPECT_LE(shown, longestShownText + 3);
    }
}

TEST_F(RichText, NeitherWrappingLabelSplitsAThaiWord)
{
    const QString head = "แต่ละช่องวางได้";
    const QString text = head + "สูงสุด 20 ล้าน";
    // The width up to the middle of the word. A wrap at this false break would fill the line to
    // just here.
    const double split = Label::make(stage, head + "สูง", 26).textSize().width();

    const Label label = Label::make(stage, text, 26);
    label.setWrapWidth(split + 4);
    // Clearly narrower than that, so the break came before the whole word.
    EXPECT_LT(label.textSize().width(), split - 10);
    EXPECT_GT(label.textSize().height(), Label::make(stage, text, 26).textSize().height());

    const RichLabel& rich = labelOf(fillMarkup("<default size=26 width=%s/>%s", int(split) + 4, text));
    EXPECT_THAT(textsInSight(rich), ElementsAre(head, "สูงสุด 20 ล้าน"));
}

// A count of cards and its classifier ("สามใบ", "3 ใบ": three cards) read as one, so "ใบ" never starts a line alone;
// nor does "เท่า" of "สองเท่า" (twice).
TEST_F(RichText, AThaiCountKeepsItsClassifier)
{
    const QString cards = "ทุกคนจะได้ไพ่คว่ำคนละ";
    for (const auto& [head, count] : {std::pair(cards, QString("สามใบ")),
                                      {cards, QString(" 3\u00a0ใบ")},
                                      {cards, QString("ห้าใบ")},
                                      {QString("ทุกการเดิมพันต้องจ่าย"), QString("สองเท่า")}}) {
        // Leaves room for all but the last two characters, which tempts the wrap to part the count
        // from its classifier.
        const int split = int(Label::make(stage, head + count.chopped(2), 26).textSize().width()) + 4;
        const RichLabel& rich = labelOf(fillMarkup("<default size=26 width=%s/>%s", split, head + count));
        const QStringList lines = textsInSight(rich);
        ASSERT_EQ(lines.size(), 2) << qUtf8Printable(count);
        // The blank before the 3 may stay at the end of the first line, so it is trimmed away. The
        // no-break space inside the count is kept.
        EXPECT_EQ(lines[0].trimmed(), head);
        EXPECT_EQ(lines[1], count.trimmed());
    }
}

TEST_F(RichText, KeepsCustomNodesAcrossLayoutsAndReportsTaps)
{
    const Node custom = Sheet::make(stage, Qt::red, {300, 40});
    QStringList tapped;
    RichLabel& label = labelOf(RichOptions{.size = {200, 0}});
    label.onClick([&](const Node&, const RichElement& element) { tapped.append(element.text); });
    // The node is 300 wide in a box of 200; the label grows to 300 instead of cutting it.
    label.insertCustom({.node = custom, .tag = 5}).refresh();
    label.insertText({.text = "link", .clickable = true, .name = "link"}).refresh();

    // Still the same node after the second refresh has laid everything out again.
    EXPECT_EQ(label.getElement(5), custom);
    EXPECT_EQ(label.width(), 300);
    // Positions count from 1, with the custom node first.
    EXPECT_EQ(label.getElements("link").at(0).position, 2);
    hands.tap("link");
    EXPECT_THAT(tapped, ElementsAre("link"));
    label.removeElement(1).refresh();
    // Removing the element destroys its node, so the handle held here turns false.
    EXPECT_FALSE(custom);
}

TEST_F(RichText, DrawsTheGamesTextsInBothLanguages)
{
    scene.add<Picture>("room/").setSize({2560, 1440});
    // Two columns 640 apart, half the stage, which leaves room for texts 550 wide.
    for (const auto& [language, x] : {std::pair{Language::English, 40.0}, {Language::Thailand, 680.0}}) {
        // Set before any text is looked up, since the language decides which one comes back.
        config.language = language;
        const QString defaults = "<default color=#F4C7B1 size=26 width=550/>";
        labelOf(defaults + texts.markup("invite_active_bind_reward", 10002345, 20, QString("50K")), {x, 620});
        labelOf(defaults + texts("joker_rule_des"), {x, 300});
        labelOf(texts.markup("get_reward_points_second_day", 200, 1500), {x, 180});
        labelOf(fillMarkup("<default size=32 valign=center/><text outline_size=3 outline_color=#a5222c>%s </text>"
                           "<image file=icon/coin scale=0.6/><text shadow_offset_width=3 font=Arial> %s</text>",
                           texts("txt_receive"), texts("big_blind")),
                {x, 80});
    }
    hands.savePicture("rich_text");
}

} // namespace
} // namespace quorvel
