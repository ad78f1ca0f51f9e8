/*
 * Draws the help pages in code, as pictures looked up by name. defineHelpPages matches the name,
 * drawPage chooses the blocks for that list and page, and a Page stacks them, measuring the
 * translated words as each block is added. The page's art then adds up the heights and carries the
 * blocks' paint functions away. These run after the Page is gone, so they hold copies of their
 * texts, fonts and looks, or a pointer to the gallery, which must outlive them.
 */
#include "features/settings/HelpPages.h"

#include "stage/Gallery.h"
#include "stage/Stage.h"
#include "wire/Card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace quorvel {
namespace {

// The measures below are in units of this width; painting scales them to the size asked for.
constexpr double pageWidth = 760;
constexpr double margin = 28;
constexpr double headingHeight = 64;
constexpr int headingSize = 30;
constexpr int nameSize = 26;
constexpr int bodySize = 22;
constexpr Size cardSize{60, 82};
// Less than a card's width of 60, so each card covers the right 20 of the one before.
constexpr double cardStep = 40;
constexpr Size buttonSize{170, 58};

// A page is a column of blocks, each as high as its words need at the page's width.
class Page {
public:
    Page(Stage& stage, QString key) : m_stage(stage), m_gallery(stage.gallery()), m_key(std::move(key)) {}

    Page& heading(const char* key)
    {
        const QString text = m_stage.translate(key);
        const QFont font = m_gallery.font(headingSize);
        // The block is 80 high: the band of 64 starts 8 below its top and leaves 8 under it. The
        // gallery is captured by pointer, not through `this`, which would dangle.
        add(headingHeight + 16, [gallery = &m_gallery, text, font](QPainter& painter, double top) {
            const QRectF band(margin, top + 8, pageWidth - 2 * margin, headingHeight);
            paintLook(painter, band, gallery->look("title"));
            paintText(painter, band.adjusted(20, 4, -20, -4), text, font, gallery->color("goldInk"));
        });
        return *this;
    }

    Page& paragraph(const char* key)
    {
        const QString text = m_stage.translate(key);
        const QFont font = bodyFont();
        const double width = pageWidth - 2 * margin;
        // Measured with the same font and width as the drawing below, so the lines break at the
        // same words and the last one has its room.
        const double height = wrappedHeight(text, font, width);
        add(height + 14, [gallery = &m_gallery, text, font, width, height](QPainter& painter, double top) {
            painter.setFont(font);
            painter.setPen(gallery->color("text"));
            painter.drawText(QRectF(margin, top + 6, width, height), Qt::TextWordWrap | Qt::AlignLeft, text);
        });
        return *this;
    }

    // A row of pictured cards, or of a table button, beside a name and what it means.
    Page& hand(std::vector<QString> cards, const char* nameKey, const char* meaningKey)
    {
        // Where the words start, right of the cards: for three cards 28 + 16 + 40 * 2 + 60 + 20 =
        // 204. At least one card is needed, as the unsigned size less one would wrap round for an
        // empty list.
        const double left = margin + 16 + cardStep * double(cards.size() - 1) + cardSize.width() + 20;
        return row(left, nameKey, meaningKey, [gallery = &m_gallery, cards](QPainter& painter, QRectF box) {
            for (size_t i = 0; i < cards.size(); ++i) {
                const Art art = gallery->art(cards[i]);
                painter.save();
                // Moves the origin to the card's corner, centred in the row's height. The save and
                // restore around it keep the shifts from adding up from card to card.
                painter.translate(box.left() + 16 + cardStep * double(i), box.center().y() - cardSize.height() / 2);
                art.paint(painter, cardSize);
                painter.restore();
            }
        });
    }

    Page& button(const char* look, const char* captionKey, const char* meaningKey)
    {
        const QString caption = m_stage.translate(captionKey).trimmed();
        // The button takes the place of the cards, so the words start at 28 + 16 + 170 + 20 = 234.
        const double left = margin + 16 + buttonSize.width() + 20;
        const Look finish = m_gallery.look(look);
        const QFont font = m_gallery.font(nameSize);
        // Without a name key the row gives the meaning its whole height, centred beside the
        // button.
        return row(left, nullptr, meaningKey, [finish, font, caption](QPainter& painter, QRectF box) {
            const QRectF plate(box.left() + 16, box.center().y() - buttonSize.height() / 2, buttonSize.width(),
                               buttonSize.height());
            paintLook(painter, plate, finish);
            paintText(painter, plate.adjusted(12, 6, -12, -6), caption, font, finish.ink);
        });
    }

    std::optional<Art> art() const
    {
        // The room above the first block. The painting below starts at the same 12, and the two
        // must change together or the blocks no longer fit the plate.
        double height = 12;
        for (const Block& block : m_blocks)
            height += block.height;
        // Under the last line as much room as at the sides: Thai words sit low in their lines and need it to breathe.
        height += margin - 8;
        // The words name the language, so a page in another one is another picture.
        QString key = "help:" + m_key;
        // The heights are part of the key as well, so a page whose words wrap differently does not
        // share a picture with the former one.
        for (const Block& block : m_blocks)
            key += ':' + QString::number(block.height);
        key += ':' + m_stage.translate("help_title");
        // The blocks are copied into the function, since the Page they came from is a local of
        // drawPage.
        const auto paint = [blocks = m_blocks, plate = m_gallery.look("plate"), height](QPainter& painter, Size size) {
            painter.save();
            // Blocks paint in page units whatever the size: a picture asked for at 380 wide draws
            // everything at half its width.
            painter.scale(size.width() / pageWidth, size.height() / height);
            paintLook(painter, {{0, 0}, Size(pageWidth, height)}, plate);
            double top = 12;
            for (const Block& block : blocks) {
                block.paint(painter, top);
                top += block.height;
            }
            painter.restore();
        };
        return Art{.key = key, .naturalSize = Size(pageWidth, height), .paint = paint};
    }

private:
    // The height is settled when the block is added, and `paint` gets the y of its top, so a block
    // does not know its neighbours.
    struct Block {
        double height;
        std::function<void(QPainter&, double top)> paint;
    };

    // The frame shared by hand and button: a box with the caller's picture on the left and an
    // optional name above the meaning on the right. `picture` gets the box and places itself in
    // it.
    template <class Picture>
    Page& row(double textLeft, const char* nameKey, const char* meaningKey, Picture picture)
    {
        const QString name = nameKey ? m_stage.translate(nameKey) : QString();
        const QString meaning = m_stage.translate(meaningKey);
        const QFont nameFont = m_gallery.font(nameSize);
        const QFont font = bodyFont();
        // Stops 16 short of the box's right edge: beside three cards 760 - 28 - 204 - 16 = 512 is
        // left.
        const double width = pageWidth - margin - textLeft - 16;
        const double nameHeight = name.isEmpty() ? 0 : QFontMetricsF(nameFont).height() + 4;
        const double textHeight = nameHeight + wrappedHeight(meaning, font, width);
        // A short text does not press the row below the height of a card: the least is 82 + 24 =
        // 106.
        const double height = std::max(cardSize.height(), textHeight) + 24;
        const Look look = m_gallery.look("row");
        const QColor nameInk = m_gallery.color("amount");
        const QColor ink = m_gallery.color("text");
        // Only locals are used inside, so `[=]` copies them and does not capture `this`. The 8
        // added to the height are split into 4 above the box and 4 below.
        add(height + 8, [=](QPainter& painter, double top) {
            const QRectF box(margin, top + 4, pageWidth - 2 * margin, height);
            paintLook(painter, box, look);
            picture(painter, box);
            // Name and meaning are centred as one body, whose top this is; a name then pushes the
            // meaning down by its own height.
            double y = box.center().y() - textHeight / 2;
            if (!name.isEmpty()) {
                painter.setFont(nameFont);
                painter.setPen(nameInk);
                painter.drawText(QRectF(textLeft, y, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
                y += nameHeight;
            }
            painter.setFont(font);
            painter.setPen(ink);
            painter.drawText(QRectF(textLeft, y, width, textHeight - nameHeight), Qt::TextWordWrap | Qt::AlignLeft,
                             meaning);
        });
        return *this;
    }

    QFont bodyFont() const
    {
        QFont font = m_gallery.font(bodySize);
        // Measuring and painting both take their font from here. A different weight in one of them
        // would change the widths and so the line breaks.
        font.setBold(false);
        return font;
    }

    static double wrappedHeight(const QString& text, const QFont& font, double width)
    {
        // The height of a million stands for no limit, so only the width breaks lines. Rounding up
        // keeps a fraction of a point from cutting the last line.
        return std::ceil(QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height());
    }

    void add(double height, std::function<void(QPainter&, double)> paint)
    {
        m_blocks.push_back({height, std::move(paint)});
    }

    Stage& m_stage;
    Gallery& m_gallery;
    QString m_key;
    std::vector<Block> m_blocks;
};

QString card(int suit, int rank)
{
    // The picture is named by the card's packed byte, so the name follows the encoding of Card.
    return "card/" + QString::number(Card::of(suit, rank).byte());
}

QString wildCard(int rank)
{
    return "wildcard/" + QString::number(rank);
}

std::optional<Art> drawPage(Stage& stage, int list, int page)
{
    Page drawn(stage, QString("%1_%2").arg(list).arg(page));
    // Lists 1 and 2 have one page each, numbered like the list: 1_1 and 2_2. A request for 1_2 or
    // 2_1 passes both tests and ends at the check for list 3 with nothing.
    if (list == 1 && page == 1) {
        return drawn.heading("help_ranks_title")
            .hand({card(3, 1), card(2, 1), card(1, 1)}, "three_of_a_kind", "help_rank_trail")
            .hand({card(1, 12), card(1, 13), card(1, 1)}, "straight_flush", "help_rank_straight_flush")
            .hand({card(2, 2), card(2, 7), card(2, 11)}, "flush", "help_rank_flush")
            .hand({card(0, 4), card(3, 5), card(2, 6)}, "straight", "help_rank_straight")
            .hand({card(1, 9), card(2, 9), card(3, 13)}, "one_pair", "help_rank_pair")
            .hand({card(0, 2), card(3, 8), card(1, 13)}, "high_cards", "help_rank_high")
            .paragraph("help_ranks_note")
            .art();
    }
    if (list == 2 && page == 2) {
        return drawn.heading("help_buttons_title")
            .button("red", "fold", "help_button_fold")
            .button("green", "call", "help_button_call")
            .button("gold", "zjh_raise", "help_button_raise")
            .button("purple", "zjh_see", "help_button_see")
            .button("blue", "zjh_compare", "help_button_compare")
            .button("red", "zjh_all_in", "help_button_all_in")
            .button("green", "zjh_auto_follow", "help_button_auto")
            .paragraph("help_buttons_note")
            .art();
    }
    if (list != 3)
        return std::nullopt;
    // List 3 has pages 1 to 4; another number gives no picture.
    switch (page) {
    case 1:
        return drawn.heading("help_rules_classic_title")
            .paragraph("help_rules_classic_1")
            .paragraph("help_rules_classic_2")
            .paragraph("help_rules_classic_3")
            .paragraph("help_rules_classic_4")
            .art();
    case 2:
        return drawn.heading("help_rules_variants_title")
            .paragraph("help_rules_exchange")
            .paragraph("help_rules_wild")
            .hand({wildCard(5), wildCard(5), wildCard(5)}, "help_rules_wild_example", "help_rules_wild_example_text")
            .art();
    case 3:
        return drawn.heading("help_rules_holdem_title")
            .paragraph("help_rules_holdem_1")
            .paragraph("help_rules_holdem_2")
            .paragraph("help_rules_holdem_3")
            .art();
    case 4:
        return drawn.heading("help_rules_hundreds_title")
            .paragraph("help_rules_hundreds_1")
            .paragraph("help_rules_hundreds_2")
            .paragraph("help_rules_hundreds_3")
            .art();
    default:
        return std::nullopt;
    }
}

} // namespace

QString helpPicture(int list, int page)
{
    // Must keep to the pattern in defineHelpPages: list 3 and page 2 give
    // "Hall/help/help_3_2.png". Both numbers have to be single digits, as 10 would not match.
    return QString("Hall/help/help_%1_%2.png").arg(list).arg(page);
}

void defineHelpPages(Stage& stage)
{
    // The family answers only the help pages: every other "Hall/" picture goes on to the files and the tables.
    stage.gallery().defineFamily("Hall", [&stage](const QString& rest) -> std::optional<Art> {
        // Static, so the expression is built once and not for each picture asked for. It sees the
        // name without its leading "Hall/".
        static const QRegularExpression form(R"(^help/help_(\d)_(\d)\.png$)");
        const auto match = form.match(rest);
        if (!match.hasMatch())
            return std::nullopt;
        // Each capture is exactly one digit, so the conversions cannot fail; a number without a
        // page is turned down by drawPage.
        return drawPage(stage, match.captured(1).toInt(), match.captured(2).toInt());
    });
}

} // namespace quorvel
