/*
 * Feeds short strings to the markup parser and compares what comes out: elements flattened to one
 * line of text, attributes read one by one, and values filled in and unescaped again. The RichRows
 * tests then cover what follows parsing, cutting a text to a width and placing the pieces of each
 * row, with plain numbers and no stage.
 */
#include "ui/Markup.h"

#include "base/MarkupFill.h"
#include "support/Testing.h"
#include "ui/RichRows.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

QString textsOf(const std::vector<RichElement>& elements)
{
    QStringList texts;
    // An image shows as @ and its file, so a case can tell it from a text with the same words.
    for (const RichElement& element : elements)
        texts.append(element.type == RichElement::Type::Image ? '@' + element.file : element.text);
    return texts.join(u'|');
}

TEST(Markup, SplitsTextsAndTags)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"one <text>two</text> <text>three</text> ", "one |two|three| "},
        {"a<br>b<br />c<br/>d", "a|[br]|b|[br]|c|[br]|d"},
        {"<b>x</b>&lt; > y", "x|&lt; > y"},
        {"<image>a.png</image><image file=b/c.png/>", "@a.png|@b/c.png"},
        {"</text>a", "a"},
        {"<text>never closed", "|never closed"},
        {"<text size=9>a<br>b</text>", "a|[br]|b"},
        {"1 < 2 <text>x</text>", "1 < 2 <text>x</text>"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(textsOf(parseMarkup(markup).elements), expected);
    // Loose text is split at its line feed. The feeds inside the two tags stay in their elements.
    EXPECT_EQ(textsOf(splitAtLineFeeds(parseMarkup("a\nb<x>c\nd</x><text>\n</text>").elements)), "a|[br]|b|c\nd|\n");
}

TEST(Markup, ReadsAttributes)
{
    const Markup markup = parseMarkup("<default color=#F4C7B1 size = 26 width=550 align=CENTER/><default size=9/>"
                                      "<text shadow_offset_width=3 outline_size=1 color=#80FFzz01 clickable=true "
                                      "flipX=false size=1e99 tag=7>x</text>");
    ASSERT_TRUE(markup.defaults);
    EXPECT_EQ(markup.defaults->color, QColor(244, 199, 177));
    EXPECT_EQ(markup.defaults->size, 26);
    EXPECT_EQ(markup.defaults->width, 550);
    EXPECT_EQ(markup.defaults->align, RichAlign::Center);

    ASSERT_EQ(markup.elements.size(), 2);
    // The two default tags leave one element of type Nothing ahead of the text, and the second
    // tag's size 9 does not replace 26.
    EXPECT_EQ(markup.elements[0].type, RichElement::Type::Nothing);
    const RichElement& text = markup.elements[1];
    // Pairs are read as alpha, red, green, blue: 80 is 128, FF is 255, the unreadable zz counts as
    // 0 and 01 is 1.
    EXPECT_EQ(text.color, QColor(255, 0, 1, 128));
    // Only the width was given; the height of -2 is filled in by the parser.
    EXPECT_EQ(text.shadow.value().offset, QPointF(3, -2));
    EXPECT_EQ(text.outline.value().size, 1);
    EXPECT_TRUE(text.clickable && !text.flipX && !text.size);
    EXPECT_EQ(text.tag, 7);
    // A default tag counts only ahead of the content; after the x it sets nothing.
    EXPECT_FALSE(parseMarkup("x<default size=9/>").defaults);
}

TEST(Markup, AValueIsNeverReadAsMarkup)
{
    for (const QString nick : {"</text><image file=x/>", "[br]", "a<br>b/>"}) {
        const Markup markup = parseMarkup(fillMarkup("<text>%s</text>", nick));
        ASSERT_EQ(markup.elements.size(), 1);
        EXPECT_FALSE(markup.elements[0].isBreak());
        EXPECT_EQ(unescapeMarkup(markup.elements[0].text), nick);
    }
}

TEST(RichRows, CutsByTheShareThatFitsButKeepsWordsAndMarksWhole)
{
    // Ten characters 200 wide with 50 free give 10 * 50 / 200 = 2.5, so two fit.
    EXPECT_THAT(cutToFit("abcdefghij", 200, 50, false), Pair("ab", "cdefghij"));
    // Seven characters would fit, but that cuts into 5000, so the cut moves back to the blank.
    EXPECT_THAT(cutToFit("win 5000 chips", 140, 70, false), Pair("win ", "5000 chips"));
    EXPECT_THAT(cutToFit("1500", 40, 25, false), Pair("", "1500"));
    EXPECT_THAT(cutToFit("winners all", 110, 30, false), Pair("", "winners all"));
    // With true as the last argument one piece is taken even at width 0, and its vowel and tone
    // mark go with it.
    EXPECT_THAT(cutToFit("ที่นี่", 60, 0, true), Pair("ที่", "นี่"));
    // Thai runs its words together: only its dictionary knows where "hello" ends.
    EXPECT_THAT(cutToFit("สวัสดีครับ", 100, 80, false), Pair("สวัสดี", "ครับ"));
    EXPECT_THAT(cutToFit("abc", 30, -5, false), Pair("", "abc"));
}

TEST(RichRows, StacksRowsFromTheTopAndAlignsThem)
{
    const RowPlaces places =
        arrangeRows({{}, {{40, 20}, {20, 10}}, {{120, 30}}},
                    {.box = {100, 0}, .verticalSpace = 2, .align = RichAlign::Right, .valign = RichVAlign::Center});
    // The width is the widest row's 120, above the box's 100. The height is 20 + 30, without the
    // spaces between rows.
    EXPECT_EQ(places.size, QSizeF(120, 50));
    // Heights count upwards from the bottom. A space of 2 precedes each row, the empty one too: 50
    // - 2 - 0 - 2 - 20 = 26, then 26 - 2 - 30 = -6. The piece 10 high is centred in its row of 20,
    // at 26 + 5.
    EXPECT_THAT(places.corners, ElementsAre(QPointF(60, 26), QPointF(100, 31), QPointF(0, -6)));
}

} // namespace
} // namespace quorvel
