/*
 * Paints the theme's pictures in code and registers them with the gallery as families. A family's
 * function turns the rest of a name into an `Art`: a key, a natural size and a closure that paints
 * at whatever size it is given. Pictures of fixed proportions scale the painter and then draw in
 * their natural units, while the elastic ones work from the size itself. Many closures keep a
 * reference to the gallery for its colours and fonts, so it must outlive them.
 */
#include "ui/theme/Artwork.h"

#include "base/Clock.h"
#include "stage/Gallery.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

// In the order of the card byte's high nibble.
enum class Suit { Diamonds, Clubs, Hearts, Spades };

// A chip's number picks its colour by position, so reordering these recolours the chips.
constexpr std::array chipColours{"#2f7de8", "#e0393f", "#1ea567", "#9a4fe0", "#39404f",
                                 "#f08a1f", "#e04f9c", "#d9a514", "#17a5b5"};

QRadialGradient radial(Size size, const QGradientStops& stops)
{
    // Stops are fractions of half the width, so the last one touches the sides of a square.
    QRadialGradient gradient(centreOf(size), size.width() / 2);
    gradient.setStops(stops);
    return gradient;
}

QColor white(int alpha)
{
    return {255, 255, 255, alpha};
}

QPolygonF diamond(Point centre, double halfWidth, double halfHeight)
{
    return {{centre - Point(0, halfHeight), centre + Point(halfWidth, 0), centre + Point(0, halfHeight),
             centre - Point(halfWidth, 0)}};
}

// In the unit square.
QPainterPath suitShape(Suit suit)
{
    QPainterPath path;
    // The leaves, the small circle and the stem overlap. Under the default odd-even rule those
    // overlaps would become holes.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Suit::Diamonds:
        path.moveTo(0.5, 0);
        path.quadTo(0.68, 0.28, 0.9, 0.5);
        path.quadTo(0.68, 0.72, 0.5, 1);
        path.quadTo(0.32, 0.72, 0.1, 0.5);
        path.quadTo(0.32, 0.28, 0.5, 0);
        return path;
    case Suit::Hearts:
        path.moveTo(0.5, 0.26);
        path.cubicTo(0.6, -0.08, 1, -0.02, 0.97, 0.33);
        path.cubicTo(0.95, 0.58, 0.64, 0.72, 0.5, 0.98);
        path.cubicTo(0.36, 0.72, 0.05, 0.58, 0.03, 0.33);
        path.cubicTo(0, -0.02, 0.4, -0.08, 0.5, 0.26);
        return path;
    case Suit::Spades:
        path.moveTo(0.5, 0);
        path.cubicTo(0.64, 0.24, 0.95, 0.36, 0.95, 0.59);
        path.cubicTo(0.95, 0.84, 0.6, 0.88, 0.5, 0.64);
        path.cubicTo(0.4, 0.88, 0.05, 0.84, 0.05, 0.59);
        path.cubicTo(0.05, 0.36, 0.36, 0.24, 0.5, 0);
        break;
    case Suit::Clubs:
        for (const Point leaf : {Point(0.5, 0.24), Point(0.25, 0.58), Point(0.75, 0.58)})
            path.addEllipse(leaf, 0.23, 0.23);
        path.addEllipse(Point(0.5, 0.5), 0.12, 0.12);
        break;
    }
    // Only spades and clubs break out of the switch and get this stem. It starts at the middle,
    // inside the shape already drawn, so that no gap shows between them.
    path.moveTo(0.5, 0.5);
    path.quadTo(0.53, 0.9, 0.68, 1);
    path.lineTo(0.32, 1);
    path.quadTo(0.47, 0.9, 0.5, 0.5);
    return path;
}

void paintSuit(QPainter& painter, const QRectF& box, Suit suit, const QColor& color)
{
    // Stretches the unit square over the box: in a box at (9, 55) of 32 by 32, the point (0.5, 0)
    // lands on (25, 55).
    painter.fillPath(QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()).map(suitShape(suit)), color);
}

void paintCardBack(QPainter& painter, const QColor& gold)
{
    const QRectF inner = QRectF({}, cardSize).adjusted(6, 6, -6, -6);
    paintLook(painter, inner, {.top = "#c42c44", .bottom = "#82162c", .radius = 7});
    const QRectF panel = inner.adjusted(7, 7, -7, -7);
    painter.save();
    // Trims the diamonds that are centred on the panel's edges.
    painter.setClipRect(panel);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(20));
    // The steps of 20 and 28 are twice the half sizes, so neighbours touch at their tips. The
    // panel is 100 by 142: the columns run from 0 to 100, and the extra 1 puts the visible rows at
    // 1 to 141, evenly between top and bottom.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 6; ++column)
            painter.drawPolygon(diamond(panel.topLeft() + Point(column * 20, row * 28 + 1), 10, 14));
    }
    // Ends the clip before the frame and the middle diamond are drawn.
    painter.restore();
    paintLook(painter, panel, {.rim = gold, .rimWidth = 2, .radius = 4});
    painter.setPen(QPen(gold, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor("#8f1a30"));
    painter.drawPolygon(diamond(panel.center(), 22, 30));
}

// The wild card's crown, as the table's crown picture draws it, in a box of 200 by 200 scaled to the given one.
void paintCrown(QPainter& painter, const QRectF& box)
{
    // Keeps the move and the scaling below from reaching whatever the caller paints next.
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 200, box.height() / 200);
    QLinearGradient gold({0, 30}, {0, 172});
    gold.setColorAt(0, "#fff3c8");
    gold.setColorAt(0.45, "#ffd75e");
    gold.setColorAt(1, "#c7851f");
    painter.setPen(QPen(QColor("#8a5a14"), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPolygon(QPolygonF({{24, 148}, {14, 62}, {62, 100}, {100, 36}, {138, 100}, {186, 62}, {176, 148}}));
    painter.drawRoundedRect(QRectF(22, 144, 156, 26), 8, 8);
    // One ball for each tip of the crown. Spelling out the first pair gives the list its type, so
    // the others can be bare braces.
    for (const auto& [centre, radius] : {std::pair{QPointF(14, 60), 10.0}, {{100, 32}, 11.0}, {{186, 60}, 10.0}})
        painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor("#d8283c"));
    painter.drawEllipse(QPointF(100, 118), 12, 12);
    painter.restore();
}

void paintStar(QPainter& painter, const QRectF& box, const QColor& ink)
{
    QPolygonF star;
    for (int point = 0; point < 10; ++point) {
        // Starts straight up, as y grows downwards, and goes on in steps of 36 degrees. Odd points
        // are the inner corners: in a box 32 wide the tips reach 16 from the centre and the inner
        // corners 6.72.
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const double reach = (point % 2 ? 0.42 : 1) * box.width() / 2;
        star << box.center() + QPointF(reach * std::cos(angle), reach * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(star);
}

void paintRank(QPainter& painter, const Gallery& gallery, int rank, const QColor& ink)
{
    // The empty first entry lets the rank serve as the index. There is no range check here, so
    // callers must pass 1 to 13.
    static constexpr std::array names{"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // The corner must read in the strip that an overlapping card leaves visible.
    QFont font = gallery.font(46, true);
    // The only rank with two characters is narrowed and drawn together to fit the same corner.
    if (rank == 10) {
        font.setStretch(78);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    }
    paintText(painter, {5, -1, 40, 58}, names[size_t(rank)], font, ink);
}

Art card(const Gallery& gallery, int byte)
{
    // The low four bits are the rank and the next ones the suit. 0x2d is rank 13 of suit 2, the
    // king of hearts; 0x2e has rank 14 and shows the back, as does anything from 0x40 up.
    const int rank = byte & 0x0f;
    const bool faceUp = byte > 0 && byte < 0x40 && rank >= 1 && rank <= 13;
    const auto paint = [&gallery, faceUp, rank, suit = Suit(byte >> 4 & 3)](QPainter& painter, Size size) {
        // From here on everything is in units of `cardSize`, whatever size is asked for.
        painter.scale(size.width() / cardSize.width(), size.height() / cardSize.height());
        paintLook(painter, {{}, cardSize},
                  {.top = Qt::white, .bottom = "#eee9dd", .rim = "#a59f94", .rimWidth = 1, .radius = 11, .shadow = 2});
        if (!faceUp)
            return paintCardBack(painter, gallery.color("gold"));
        const QColor ink = gallery.color(suit == Suit::Hearts || suit == Suit::Diamonds ? "cardRed" : "cardBlack");
        paintRank(painter, gallery, rank, ink);
        paintSuit(painter, {9, 55, 32, 32}, suit, ink);
        paintSuit(painter, {52, 92, 64, 64}, suit, ink);
    };
    // Every byte that is no card shares the key of 0, since they all show the same back.
    return {.key = "card:" + QString::number(faceUp ? byte : 0), .naturalSize = cardSize, .paint = paint, .bleed = 4};
}

Art wildCard(const Gallery& gallery, int rank)
{
    const auto paint = [&gallery, rank](QPainter& painter, Size size) {
        painter.scale(size.width() / cardSize.width(), size.height() / cardSize.height());
        paintLook(painter, {{}, cardSize},
                  {.top = "#fff3c0", .bottom = "#f0b840", .rim = "#b87a1c", .rimWidth = 2, .radius = 11, .shadow = 2});
        // Without a rank the crown stands alone and larger. This must come before `paintRank`,
        // which would index past its names for a rank such as 14.
        if (rank < 1 || rank > 13)
            return paintCrown(painter, {15, 36, 96, 96});
        const QColor ink("#6a22b8");
        paintRank(painter, gallery, rank, ink);
        paintStar(painter, {9, 55, 32, 32}, ink);
        paintCrown(painter, {48, 88, 70, 70});
    };
    return {.key = "wildcard:" + QString::number(rank), .naturalSize = cardSize, .paint = paint, .bleed = 4};
}

Art chip(const Gallery& gallery, const QString& name)
{
    // Numbers past the last colour wrap round: `12/50` takes index 3 and the label `50`. A part
    // that is no number counts as 0, and the label keeps any further slashes.
    const QColor colour = chipColours[name.section(u'/', 0, 0).toUInt() % chipColours.size()];
    const auto paint = [&gallery, colour, label = name.section(u'/', 1)](QPainter& painter, Size size) {
        painter.scale(size.width() / chipSize.width(), size.height() / chipSize.height());
        const QRectF disc({}, chipSize);
        paintLook(painter, disc,
                  {.top = colour.lighter(112),
                   .bottom = colour.darker(112),
                   .rim = colour.darker(150),
                   .rimWidth = 1,
                   .radius = 32,
                   .shadow = 2});
        painter.setPen(QPen(white(245), 7, Qt::SolidLine, Qt::FlatCap));
        // Qt measures arcs in sixteenths of a degree. Each mark is 19 degrees long and the first
        // runs from 13 to 32, which leaves gaps of 26 degrees centred on the axes. The pen is 7
        // wide on a circle inset by 4.5, so the marks cover the band from 1 to 8 inside the edge.
        for (int mark = 0; mark < 8; ++mark)
            painter.drawArc(disc.adjusted(4.5, 4.5, -4.5, -4.5), (mark * 45 + 13) * 16, 19 * 16);
        paintLook(painter, disc.adjusted(10, 10, -10, -10),
                  {.top = colour.darker(135),
                   .bottom = colour.darker(170),
                   .rim = white(215),
                   .rimWidth = 1.5,
                   .radius = 32});
        if (label.isEmpty())
            paintSuit(painter, {22, 21, 20, 20}, Suit::Spades, white(235));
        else
            paintText(painter, disc.adjusted(13, 13, -13, -13), label, gallery.font(20), Qt::white);
    };
    return {.key = "chip:" + name, .naturalSize = chipSize, .paint = paint, .bleed = 4};
}

Art room(const Gallery& gallery)
{
    const auto paint = [&gallery](QPainter& painter, Size size) {
        // The radius is half the diagonal, but the centre sits above the middle, so the bottom
        // corners lie beyond the last stop and simply keep its dark colour.
        QRadialGradient light(Point(size.width() / 2, size.height() * 0.42),
                              std::hypot(size.width(), size.height()) / 2);
        light.setStops({{0, gallery.color("roomLight")}, {1, gallery.color("roomDark")}});
        painter.fillRect(QRectF({}, size), light);
        // The pattern is too faint to need smooth edges, and is much quicker without.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(5));
        // Odd rows shift by 32, half the column step, which staggers the pattern. Both loops run
        // past the far edges so that diamonds cut by them are drawn too.
        for (int row = 0; row * 40 < size.height() + 40; ++row) {
            for (double x = row % 2 * 32; x < size.width() + 32; x += 64)
                painter.drawPolygon(diamond({x, row * 40.0}, 14, 21));
        }
    };
    return {.key = "room", .naturalSize = designSize, .paint = paint, .elastic = true};
}

Art ribbon(const Gallery& gallery, const QString& colour)
{
    // Both colours are looked up now and kept by value, so this closure, unlike most here, does
    // not hold the gallery.
    const auto paint = [body = gallery.color(colour), gold = gallery.color("gold")](QPainter& painter, Size size) {
        const auto fading = [&](QColor middle) {
            QLinearGradient gradient(0, 0, size.width(), 0);
            // The ends keep the colour and lose only its opacity. At a width of 760 the band is at
            // full strength from about 167 to 593.
            QColor end = middle;
            end.setAlpha(0);
            gradient.setStops({{0, end}, {0.22, middle}, {0.78, middle}, {1, end}});
            return gradient;
        };
        painter.fillRect(QRectF({}, size), fading(body.darker(150)));
        painter.fillRect(QRectF(0, 0, size.width(), size.height() / 2), fading(white(22)));
        for (const double y : {0.0, size.height() - 3})
            painter.fillRect(QRectF(0, y, size.width(), 3), fading(gold));
    };
    return {.key = "ribbon:" + colour, .naturalSize = {760, 110}, .paint = paint, .elastic = true};
}

std::optional<Art> effect(const QString& name)
{
    // Before its first stop a gradient keeps that stop's colour, so the halo stays clear out to
    // 0.62 of the radius.
    const QHash<QString, QGradientStops> lights{
        {"glow", {{0, white(230)}, {0.4, white(90)}, {1, white(0)}}},
        {"halo", {{0.62, white(0)}, {0.74, white(255)}, {0.82, white(110)}, {1, white(0)}}},
        {"rays", {{0, white(210)}, {0.5, white(90)}, {1, white(0)}}},
    };
    if (!lights.contains(name))
        return std::nullopt;
    const auto paint = [stops = lights[name], inRays = name == "rays"](QPainter& painter, Size size) {
        // Lets the code below draw in a square as wide as the picture. At 300 by 150 the scale is
        // 0.5 and the circle becomes a flat ellipse.
        painter.scale(1, size.height() / size.width());
        const QRectF box(0, 0, size.width(), size.width());
        painter.setPen(Qt::NoPen);
        painter.setBrush(radial(box.size(), stops));
        if (inRays) {
            // Twelve wedges of 15 degrees, one every 30, so light and gap are equally wide.
            for (int ray = 0; ray < 12; ++ray)
                painter.drawPie(box, ray * 30 * 16, 15 * 16);
            // Set after the wedges, so that only the disc over them is faint and the gaps still
            // glow a little.
            painter.setOpacity(0.45);
        }
        painter.drawEllipse(box);
    };
    return Art{.key = "effect:" + name, .naturalSize = {200, 200}, .paint = paint, .elastic = true};
}

// A compare's blast: a ring of jagged flame with the loser's head showing through its open middle.
Art blast()
{
    const auto paint = [](QPainter& painter, Size size) {
        painter.scale(size.width() / 200, size.height() / 200);
        const Point centre(100, 100);
        constexpr int spikes = 14;
        QPainterPath flame;
        // Even points are tips and odd ones the notches between them. The reach goes 99, 70, 92,
        // 70 and repeats, so long and short tips alternate; an even number of spikes keeps that up
        // where the ring closes.
        for (int i = 0; i < 2 * spikes; ++i) {
            const double angle = M_PI * i / spikes;
            const double reach = i % 2 ? 70 : (i % 4 ? 92 : 99);
            const Point at = centre + Point(std::cos(angle), std::sin(angle)) * reach;
            i ? flame.lineTo(at) : flame.moveTo(at);
        }
        flame.closeSubpath();
        QPainterPath middle;
        middle.addEllipse(centre, 52, 52);
        painter.setPen(QPen(QColor("#fff3c8"), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The radius is 100 and the hole takes the inner 52, so the stops begin at 0.5 to spend
        // the colours on the part that shows.
        painter.setBrush(
            radial({200, 200}, {{0.5, QColor("#fff6b0")}, {0.68, QColor("#ffb02e")}, {1, QColor("#d8321f")}}));
        painter.drawPath(flame.subtracted(middle));
    };
    return {.key = "effect:blast", .naturalSize = {200, 200}, .paint = paint, .bleed = 2};
}

// A gold arrow that points down at what it marks.
Art pointer()
{
    const auto paint = [](QPainter& painter, Size size) {
        painter.scale(size.width() / 60, size.height() / 60);
        QPainterPath arrow;
        // Begins at the tip, then goes up the right side and down the left. The two curves round
        // the upper corners of the shaft.
        arrow.moveTo(30, 57);
        arrow.lineTo(55, 28);
        arrow.lineTo(40, 28);
        arrow.lineTo(40, 4);
        arrow.quadTo(40, 2, 38, 2);
        arrow.lineTo(22, 2);
        arrow.quadTo(20, 2, 20, 4);
        arrow.lineTo(20, 28);
        arrow.lineTo(5, 28);
        arrow.closeSubpath();
        QLinearGradient body(0, 0, 0, 60);
        body.setStops({{0, QColor("#ffd95e")}, {1, QColor("#e08a1e")}});
        painter.setPen(QPen(QColor("#fff3c8"), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(body);
        painter.drawPath(arrow);
    };
    return {.key = "effect:pointer", .naturalSize = {60, 60}, .paint = paint, .bleed = 2};
}

// The page of a day, as the icons draw a calendar: the gold page, its red band and its rings, with the day on it.
constexpr Size pageSize{96, 96};

Art calendarPage(const Gallery& gallery, int day)
{
    const auto paint = [&gallery, day](QPainter& painter, Size size) {
        painter.scale(size.width() / pageSize.width(), size.height() / pageSize.height());
        paintLook(painter, {8, 14, 80, 74}, {.top = "#fff3c8", .bottom = "#e0a23c", .radius = 10});
        paintLook(painter, {8, 14, 80, 22}, {.top = "#f0605f", .bottom = "#c8182c", .radius = 10});
        // Covers the rounded lower corners of the band, in its bottom colour, so that it meets the
        // page in a straight line.
        painter.fillRect(QRectF(8, 28, 80, 8), QColor("#c8182c"));
        painter.setPen(QPen(QColor("#5a3412"), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(28, 8), QPointF(28, 22));
        painter.drawLine(QPointF(68, 8), QPointF(68, 22));
        paintText(painter, {8, 36, 80, 52}, QString::number(day), gallery.font(44), gallery.color("goldInk"));
    };
    // The day is part of the key, so a new date does not share the key of the day before.
    return {.key = "calendar:" + QString::number(day), .naturalSize = pageSize, .paint = paint};
}

std::optional<Art> drawnEffect(const QString& name)
{
    // The two drawn shapes come first; `effect` knows only the lights and answers any other name
    // with nothing.
    if (name == "blast")
        return blast();
    if (name == "pointer")
        return pointer();
    return effect(name);
}

} // namespace

void defineArtwork(Gallery& gallery, const Clock& clock)
{
    // The clock is read each time the family is asked, not once here, and so it must live as long
    // as the gallery uses this function. The rest of the name is ignored.
    gallery.defineFamily("calendar", [&gallery, &clock](const QString&) {
        return calendarPage(gallery, clock.wallTime().date().day());
    });
    gallery.defineFamily("room", [&gallery](const QString&) { return room(gallery); });
    // The byte is written in decimal: `card/45` is 0x2d. Text that is no number becomes 0 and
    // gives the back.
    gallery.defineFamily("card", [&gallery](const QString& byte) { return card(gallery, byte.toInt()); });
    gallery.defineFamily("wildcard", [&gallery](const QString& rank) { return wildCard(gallery, rank.toInt()); });
    gallery.defineFamily("chip", [&gallery](const QString& name) { return chip(gallery, name); });
    gallery.defineFamily("ribbon", [&gallery](const QString& colour) { return ribbon(gallery, colour); });
    gallery.defineFamily("effect", drawnEffect);
}

} // namespace quorvel
