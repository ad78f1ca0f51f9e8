/*
 * Paints a prize or prop picture on a transparent square and returns it as PNG bytes. drawEmblem()
 * scales the painter to a grid of 100 by 100 and draws the round plate, then drawShape() adds the
 * shape in the same units, so the shapes need not know the size in pixels. Later strokes cover
 * earlier ones, so the order of the calls matters.
 */
#include "server/Emblems.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace quorvel::server {
namespace {

const QColor gold(0xffd95e);
const QColor deepGold(0xe08a1e);
const QColor ink(0x2c1a58);

// Leaves its own pen and brush set on the painter. The inner ring has 62% of the radius: 11.16 for
// a radius of 18.
void coin(QPainter& painter, QPointF centre, qreal radius)
{
    painter.setPen(QPen(deepGold, 3));
    painter.setBrush(gold);
    painter.drawEllipse(centre, radius, radius);
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
}

// On a grid of 100 by 100.
void drawShape(QPainter& painter, Emblem emblem)
{
    painter.setPen(QPen(ink, 3));
    switch (emblem) {
    case Emblem::Coins:
        coin(painter, {40, 60}, 18);
        coin(painter, {62, 52}, 18);
        coin(painter, {50, 36}, 18);
        return;
    case Emblem::CashCard:
        painter.setBrush(QColor(0x4f9bff));
        painter.drawRoundedRect(QRectF(18, 30, 64, 42), 6, 6);
        // fillRect() draws no outline, so the stripe starts at 19, just inside the card's edge at
        // 18.
        painter.fillRect(QRectF(19, 38, 62, 8), ink);
        painter.fillRect(QRectF(26, 56, 22, 6), gold);
        return;
    case Emblem::Phone:
        painter.setBrush(QColor(0x3a2363));
        painter.drawRoundedRect(QRectF(32, 18, 36, 64), 7, 7);
        painter.fillRect(QRectF(37, 26, 26, 44), QColor(0x7dffb5));
        painter.setBrush(gold);
        painter.drawEllipse(QPointF(50, 76), 3, 3);
        return;
    case Emblem::Earbuds:
        // Two buds, each a round head with its stem, standing in their open case.
        painter.setBrush(QColor(0xfff8ec));
        painter.drawRoundedRect(QRectF(20, 58, 60, 26), 12, 12);
        for (const double x : {38.0, 62.0}) {
            painter.drawEllipse(QPointF(x, 34), 11, 11);
            painter.drawRoundedRect(QRectF(x - 4, 38, 8, 26), 4, 4);
        }
        // Painted last, over the lower ends of the stems, which reach down to 64, so that the buds
        // seem to stand in the case.
        painter.fillRect(QRectF(22, 60, 56, 4), QColor(0x3a2363));
        return;
    case Emblem::Gift:
        painter.setBrush(QColor(0xf0605f));
        painter.drawRect(QRectF(24, 42, 52, 38));
        painter.drawRect(QRectF(20, 32, 60, 12));
        painter.fillRect(QRectF(46, 32, 8, 48), gold);
        painter.setBrush(gold);
        // The two loops meet at 50, the middle of the ribbon: 42 + 8 and 58 - 8.
        painter.drawEllipse(QPointF(42, 27), 8, 5);
        painter.drawEllipse(QPointF(58, 27), 8, 5);
        return;
    case Emblem::Horn: {
        painter.setBrush(gold);
        QPainterPath horn({26, 42});
        horn.lineTo(70, 22);
        horn.lineTo(70, 78);
        horn.lineTo(26, 58);
        horn.closeSubpath();
        painter.drawPath(horn);
        painter.drawRect(QRectF(16, 42, 10, 16));
        return;
    }
    case Emblem::RenameCard:
        painter.setBrush(QColor(0xfff8ec));
        painter.drawRoundedRect(QRectF(18, 26, 56, 48), 5, 5);
        for (const qreal y : {38, 50, 62})
            painter.drawLine(QLineF(26, y, 60, y));
        painter.setPen(QPen(deepGold, 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(56, 74, 82, 40));
        return;
    }
}

} // namespace

QByteArray drawEmblem(Emblem emblem, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / 100.0, pixels / 100.0);
    QLinearGradient plate(0, 0, 0, 100);
    plate.setStops({{0, QColor(0x6d4bb8)}, {1, QColor(0x2c1a58)}});
    painter.setPen(QPen(QColor(0xf2c66b), 3));
    painter.setBrush(plate);
    // With half the pen's width of 3 added, the rim reaches from 0.5 to 99.5, so the image's edge
    // does not cut it.
    painter.drawEllipse(QRectF(2, 2, 96, 96));
    drawShape(painter, emblem);
    painter.end();
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    return bytes.data();
}

} // namespace quorvel::server
