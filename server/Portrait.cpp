/*
 * Paints a cartoon head as a PNG from nothing but its file name. portraitName makes that name from
 * a uid and a sex; drawPortrait takes it apart, fills a Looks from a Random built on the uid, and
 * hands it to the three drawing steps. They paint from back to front, body, hair, then features,
 * so their order decides what covers what.
 */
#include "server/Portrait.h"

#include "server/Random.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace quorvel::server {
namespace {

// Drawn on a grid of 100 by 100.
constexpr int pixels = 200;
constexpr std::array<QRgb, 5> skins{0xffdfc4, 0xf5cba7, 0xeab88c, 0xd39c6d, 0xa96f47};
constexpr std::array<QRgb, 7> hairs{0x1f1a24, 0x2b2030, 0x3d2a20, 0x5c3a21, 0x93512a, 0xd6a447, 0x8b8b98};
constexpr QRgb ink = 0x2a1c22;

// The members are filled in this order, most by a random draw, so moving, adding or removing one
// changes which draw the later ones get, and with it the faces.
struct Looks {
    bool woman;
    QColor backdrop;
    QColor shirt;
    QColor skin;
    QColor hair;
    int style;
    bool glasses;
    bool ornament;
    bool laughs;
};

void oval(QPainter& painter, const QColor& colour, QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    painter.fillPath(path, colour);
}

void curve(QPainter& painter, const QColor& colour, qreal width, QPointF from, QPointF control, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
}

void drawBody(QPainter& painter, const Looks& looks)
{
    QLinearGradient sky(0, 0, 0, 100);
    sky.setStops({{0, looks.backdrop.lighter(125)}, {1, looks.backdrop.darker(125)}});
    painter.fillRect(0, 0, 100, 100, sky);

    // The hair behind the head: style 0 is a bun on top, 1 a round mass, 2 a longer one.
    if (looks.woman && looks.style == 0)
        oval(painter, looks.hair, {50, 15}, 11, 10);
    else if (looks.woman)
        oval(painter, looks.hair, {50, looks.style == 1 ? 48.0 : 56.0}, 28, looks.style == 1 ? 29 : 38);
    // The centre lies below the picture's edge, so only the top shows, as shoulders.
    oval(painter, looks.shirt, {50, 104}, looks.woman ? 33 : 38, 27);
    oval(painter, looks.skin.darker(112), {50, 74}, 9, 12);
    // The face spans 29 to 71 across and is painted last, so it hides the inner half of each ear.
    for (const qreal x : {28.5, 71.5}) {
        oval(painter, looks.skin.darker(106), {x, 51}, 3.6, 5);
        if (looks.woman && looks.ornament)
            oval(painter, QColor(0xffd95e), {x, 58}, 2.2, 2.2);
    }
    oval(painter, looks.skin, {50, 49}, 21, 24);
}

void drawHair(QPainter& painter, const Looks& looks)
{
    // Styles 0, 1 and 2 put the parting at 38, 50 and 62.
    const qreal parting = 38 + 12 * looks.style;
    QPainterPath hair({28, 50});
    hair.cubicTo({17, 10}, {83, 10}, {72, 50});
    if (looks.woman) {
        hair.quadTo({parting + 6, 42}, {parting, 29});
        hair.quadTo({parting - 6, 42}, {28, 50});
    } else {
        // This outline ends at (32, 36); fillPath closes it back to the start.
        hair.lineTo(68, 37);
        hair.quadTo({parting, 28.0 + 5 * looks.style}, {32, 36});
        oval(painter, looks.hair, {parting, 24}, 13, 7);
    }
    painter.fillPath(hair, looks.hair);
}

void drawFeatures(QPainter& painter, const Looks& looks)
{
    for (const qreal x : {41.5, 58.5}) {
        oval(painter, QColor(ink), {x, 50}, 2.2, 2.8);
        oval(painter, Qt::white, {x + 0.7, 49}, 0.7, 0.7);
        curve(painter, looks.hair, looks.woman ? 1.1 : 1.8, {x - 3.5, 44}, {x, 42}, {x + 3.5, 44});
        // The cheek sits half as far again from the middle as the eye: 41.5 gives 37.25.
        oval(painter, QColor(240, 96, 95, looks.woman ? 70 : 35), {x + (x - 50) / 2, 58}, 4, 2.6);
        if (looks.glasses) {
            painter.setPen(QPen(QColor(ink), 1.2));
            painter.drawRoundedRect(QRectF(x - 6.5, 45.5, 13, 9.5), 4, 4);
            // One lens ends at 48 and the other starts at 52, so this bridge joins them.
            painter.drawLine(QPointF(48, 49), QPointF(52, 49));
        }
    }
    curve(painter, looks.skin.darker(130), 1.2, {48, 56.5}, {50, 58.5}, {52, 56.5});
    // An ornament is a moustache on a man; on a woman it is the earrings that drawBody paints.
    if (!looks.woman && looks.ornament)
        curve(painter, looks.hair, 2.4, {44, 61}, {50, 58.5}, {56, 61});

    const QColor lips(looks.woman ? 0xc8384b : 0x8c4a3f);
    if (looks.laughs) {
        QPainterPath mouth({43.5, 62.5});
        mouth.quadTo({50, 72}, {56.5, 62.5});
        mouth.closeSubpath();
        painter.fillPath(mouth, Qt::white);
        painter.strokePath(mouth, QPen(lips, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        curve(painter, lips, 1.7, {44, 63}, {50, 68}, {56, 63});
    }
}

} // namespace

QString portraitName(Uid uid, int sex)
{
    return QString("%1%2.png").arg(sex == 2 ? 'f' : 'm').arg(uid);
}

std::optional<QByteArray> drawPortrait(const QString& name)
{
    const auto match = QRegularExpression(R"(^([fm])(\d{1,18})\.png$)").match(name);
    if (!match.hasMatch())
        return {};
    // The pattern lets at most 18 digits through, so the number fits into 64 bits.
    Random random(match.captured(2).toULongLong());
    const int hue = random.between(0, 359);
    const Looks looks{.woman = match.captured(1) == "f",
                      .backdrop = QColor::fromHsv(hue, 120, 215),
                      .shirt = QColor::fromHsv((hue + random.between(110, 250)) % 360, 175, 175),
                      .skin = random.pick(skins),
                      .hair = random.pick(hairs),
                      .style = random.between(0, 2),
                      .glasses = random.chance(25),
                      .ornament = random.chance(35),
                      .laughs = random.chance(50)};

    QImage image(pixels, pixels, QImage::Format_RGB32);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixels / 100.0, pixels / 100.0);
        // A new QImage holds undefined pixels; the sky in drawBody covers them all, so it goes
        // first.
        drawBody(painter, looks);
        drawHair(painter, looks);
        drawFeatures(painter, looks);
    }
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace quorvel::server
