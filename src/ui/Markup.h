// Reads the markup of rich texts into plain descriptions:
//     <default size=26 width=550/>You won <text color=#FFD95E>500</text><image file=common/chip.png/><br>Well done!
// Tags do not nest and there are no character entities. Put outside text in with `fillMarkup`.
#pragma once

#include "stage/Node.h"

#include <optional>
#include <vector>

namespace quorvel {

struct RichShadow {
    QColor color = Qt::black;
    QPointF offset{2, -2};
    double blur = 0;
};

struct RichOutline {
    QColor color = Qt::black;
    double size = 2;
};

// One run of text, one picture or one node of the caller's.
struct RichElement {
    enum class Type {
        Text,
        Untyped, // From a tag of any other name: a text that is never cut at its line feeds.
        Image,
        Custom,
        Nothing,
    };
    static constexpr const char* lineBreak = "[br]";

    Type type = Type::Text;
    QString text; // Still escaped where it came through `fillMarkup`.
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<QColor> color;
    std::optional<RichShadow> shadow;
    std::optional<RichOutline> outline;
    QString file;
    Node node;
    std::optional<int> opacity;
    bool clickable = false;
    std::optional<int> tag;
    QString name;
    std::optional<double> rotation;
    std::optional<double> scale;
    bool flipX = false;
    bool flipY = false;

    bool isText() const { return type == Type::Text || type == Type::Untyped; }
    bool isBreak() const { return isText() && (text == lineBreak || text == u'\n'); }
};

enum class RichAlign { Left, Center, Right };
enum class RichVAlign { Top, Center, Bottom };

struct RichDefaults {
    std::optional<double> size;
    std::optional<QString> font;
    std::optional<QColor> color;
    std::optional<double> verticalSpace;
    std::optional<RichVAlign> valign;
    std::optional<RichAlign> align;
    std::optional<double> width;
    std::optional<double> height;
};

struct Markup {
    std::optional<RichDefaults> defaults; // Only a defaults tag that comes first counts.
    std::vector<RichElement> elements;
};

// Never fails: a "<" that nothing balances is text, and a stray closing tag is ignored.
Markup parseMarkup(QString markup);

// "#RRGGBB" or "#AARRGGBB". A pair that is not hexadecimal reads as 0.
QColor parseMarkupColor(QString value);

// Cuts texts at their line feeds, with a break between each two pieces.
std::vector<RichElement> splitAtLineFeeds(const std::vector<RichElement>& elements);

} // namespace quorvel
