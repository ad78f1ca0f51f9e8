#include "stage/quick/Items.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/NodeState.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

#include <array>

namespace quorvel {

// Shows a picture whole, or in pieces, and keeps each piece's texture alive for as long as the scene graph may draw
// it. The software painter repaints every node that a changed one overlaps, so only what changed is set again.
// Its pieces are all shown before it joins the tree: the software renderer places a node added later under a plain
// node as if it stood at the window's origin.
struct PicturesNode : QSGNode {
    struct Piece {
        QSGImageNode* image = nullptr;
        Backstage::Texture texture;
        // What a quarter of a draining sector was last cut from, and at what percent.
        qint64 cutFrom = 0;
        double cutAt = 100;
    };

    PicturesNode(QQuickWindow& window, size_t count) : window(window), pieces(count) {}
    PicturesNode(const PicturesNode&) = delete;
    PicturesNode& operator=(const PicturesNode&) = delete;
    // The pieces leave the tree before their textures go: the software renderer reads a texture of a node that is
    // taken out of the tree.
    ~PicturesNode() override
    {
        for (Piece& piece : pieces) {
            if (piece.image) {
                removeChildNode(piece.image);
                delete piece.image;
            }
        }
    }

    // The node that `node` is to be, with that many pieces: itself, or a new one.
    static PicturesNode& of(std::unique_ptr<PicturesNode>& node, QQuickWindow& window, size_t count)
    {
        if (!node || node->pieces.size() != count)
            node = std::make_unique<PicturesNode>(window, count);
        return *node;
    }

    void show(Piece& piece, Backstage::Texture texture, const QRectF& rect)
    {
        const bool isNew = !piece.image;
        if (isNew) {
            piece.image = window.createImageNode();
            piece.image->setFiltering(QSGTexture::Linear);
        }
        QSGImageNode& image = *piece.image;
        if (image.texture() != texture.get()) {
            image.setTexture(texture.get());
            image.setSourceRect({{}, texture->textureSize()});
        }
        if (image.rect() != rect)
            image.setRect(rect);
        piece.texture = std::move(texture);
        if (isNew)
            appendChildNode(piece.image);
    }

    QQuickWindow& window;
    std::vector<Piece> pieces;
};

namespace {

constexpr double greatestZoom = 3;
constexpr double longestSideInPixels = 4096;

// A sector's end moves through one quarter of the circle at a time: in quarters, a frame repaints only that one, and a
// quarter is shorter than the height at which the painter hands rows to other threads and waits for them.
std::array<QRect, 4> quartersOf(QSize size)
{
    const int across = size.width() / 2;
    const int down = size.height() / 2;
    return {QRect(0, 0, across, down), QRect(across, 0, size.width() - across, down),
            QRect(0, down, across, size.height() - down),
            QRect(across, down, size.width() - across, size.height() - down)};
}

// A tint that changes at every frame, as a turn's clock turns from green to red, would repaint the whole picture at
// every frame: a draining sector takes it in steps of a thirty-second of each channel.
QColor stepped(QColor tint)
{
    const auto step = [](int channel) { return std::min(255, (channel + 4) / 8 * 8); };
    return QColor(step(tint.red()), step(tint.green()), step(tint.blue()), step(tint.alpha()));
}

// Erasing gives a smooth edge, which clipping does not.
void keepOnly(QImage& image, const QPainterPath& shape)
{
    QPainterPath outside;
    outside.addRect(image.rect());
    outside.addPath(shape);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

} // namespace

PaintedItem::PaintedItem(Backstage* backstage) : m_backstage(backstage)
{
    setFlag(ItemHasContents);
    connect(this, &PaintedItem::finishChanged, this, &QQuickItem::update);
}

void PaintedItem::repaintBelow(QQuickItem& root)
{
    forSubtree(root, [](QQuickItem& item) {
        if (auto* painted = qobject_cast<PaintedItem*>(&item))
            painted->update();
    });
}

Backstage& PaintedItem::backstage() const
{
    return m_backstage ? *m_backstage : Backstage::of(*this);
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Also when an ancestor is shown.
    if (change == ItemVisibleHasChanged && value.boolValue && std::exchange(m_paintWhenShown, false))
        update();
}

double PaintedItem::pixelsPerPoint() const
{
    double zoom = 1;
    for (const QQuickItem* item = this; item && item != &backstage().root(); item = item->parentItem()) {
        const NodeState* state = backstage().existingState(*item);
        // A layout's own scale may be in mid-animation, so it never lowers the resolution.
        zoom *= std::max(item->scale(), 1.0) * (state ? state->sharpness() : 1);
    }
    const double screen = backstage().fit().pixelsPerPoint * window()->effectiveDevicePixelRatio();
    return std::min(std::min(zoom, greatestZoom) * screen, longestSideInPixels / std::max(width(), height()));
}

QImage PaintedItem::whole(const Art& art, double ratio) const
{
    QImage image = rasterise(art, size(), ratio);
    if (m_mirrored)
        image.mirror(true, false);
    if (m_grey > 0)
        turnGrey(image, m_grey);
    return finished(std::move(image), art, ratio, m_tint);
}

QImage PaintedItem::finished(QImage image, const Art& art, double ratio, const QColor& tint) const
{
    if (tint != Qt::white)
        multiply(image, tint);
    if (m_round) {
        const QRectF whole = image.rect();
        const double bleed = art.bleed * ratio;
        QPainterPath ellipse;
        ellipse.addEllipse(whole.adjusted(bleed, bleed, -bleed, -bleed));
        keepOnly(image, ellipse);
    }
    return image;
}

// A sector that drains, as a turn's clock does, changes at every frame while what it shows stays: that is painted
// and tinted once, and each frame only cuts the sector out of it.
QImage PaintedItem::undrained(const Art& art, double ratio) const
{
    if (art.key.isEmpty())
        return whole(art, ratio);
    if (!m_undrained)
        m_undrained = std::make_unique<Undrained>();
    Undrained& kept = *m_undrained;
    const QString plainKey =
        art.key + QString::asprintf("|%gx%g@%g|%g|%d", width(), height(), ratio, m_grey, m_mirrored);
    if (kept.plainKey != plainKey) {
        kept.plain = rasterise(art, size(), ratio);
        if (m_mirrored)
            kept.plain.mirror(true, false);
        if (m_grey > 0)
            turnGrey(kept.plain, m_grey);
        kept.plainKey = plainKey;
        kept.wholeKey.clear();
    }
    const QColor tint = stepped(m_tint);
    const QString wholeKey = QString::asprintf("%x|%d", tint.rgba(), m_round);
    if (kept.wholeKey != wholeKey) {
        kept.whole = finished(kept.plain.copy(), art, ratio, tint);
        kept.wholeKey = wholeKey;
    }
    return kept.whole;
}

void PaintedItem::setPercent(double percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    // A clock that drains over seconds moves its end by less than a pixel at many frames, which need no new picture.
    if (percent >= 100 || m_paintedPercent >= 100 || sectorMoved(percent))
        Q_EMIT finishChanged();
}

bool PaintedItem::sectorMoved(double percent) const
{
    return m_rimPixels <= 0 || std::abs(percent - m_paintedPercent) / 100 * m_rimPixels >= 1;
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Qt draws a hidden item as a transparent one, and would have it painted all the same: it is painted once shown.
    if (!isVisible()) {
        m_paintWhenShown = true;
        return old;
    }
    std::unique_ptr<PicturesNode> node(static_cast<PicturesNode*>(old));
    const Art shown = art();
    if (!shown.paint || size().isEmpty())
        return nullptr;

    const double ratio = pixelsPerPoint();
    const QRectF rect = boundingRect().adjusted(-shown.bleed, -shown.bleed, shown.bleed, shown.bleed);
    if (m_percent < 100)
        return showDraining(std::move(node), shown, ratio, rect.center());
    const QString key = shown.key + QString::asprintf("|%gx%g@%g|%x|%g|%d|%d", width(), height(), ratio, m_tint.rgba(),
                                                      m_grey, m_round, m_mirrored);
    m_undrained.reset();
    m_paintedPercent = 100;
    Backstage::Texture texture = backstage().texture(key, [&] { return whole(shown, ratio); });
    if (!texture)
        return nullptr;
    PicturesNode& shownNode = PicturesNode::of(node, *window(), 1);
    shownNode.show(shownNode.pieces[0], std::move(texture), rect);
    return node.release();
}

// Pixel for pixel, so that the software painter copies a sector that changes at every frame, rather than scale it;
// a quarter is cut again only when the sector's end, or what it is cut from, has changed there.
QSGNode* PaintedItem::showDraining(std::unique_ptr<PicturesNode> node, const Art& shown, double ratio,
                                   QPointF centre) const
{
    const QImage image = undrained(shown, ratio);
    if (image.isNull())
        return nullptr;
    const QPointF topLeft = centre - QPointF(image.width(), image.height()) / ratio / 2;
    // Without a key nothing is kept to cut from, and the picture shows whole.
    if (!m_undrained) {
        Backstage::Texture texture = backstage().texture({}, [&] { return image; });
        if (!texture)
            return nullptr;
        PicturesNode& shownNode = PicturesNode::of(node, *window(), 1);
        shownNode.show(shownNode.pieces[0], std::move(texture), QRectF(topLeft, QSizeF(image.size()) / ratio));
        return node.release();
    }
    std::optional<Sector>& sector = m_undrained->sector;
    if (!sector || sector->size() != image.size() || sector->mirrored() != m_mirrored)
        sector.emplace(image.size(), m_mirrored);
    m_paintedPercent = m_percent;
    m_rimPixels = M_PI * std::max(image.width(), image.height());

    const std::array<QRect, 4> quarters = quartersOf(image.size());
    PicturesNode& shownNode = PicturesNode::of(node, *window(), quarters.size());
    for (size_t index = 0; index < quarters.size(); ++index) {
        PicturesNode::Piece& piece = shownNode.pieces[index];
        const QRect& quarter = quarters[index];
        Backstage::Texture texture = piece.texture;
        if (!texture || piece.cutFrom != image.cacheKey() || sector->changesBetween(quarter, piece.cutAt, m_percent)) {
            texture = backstage().texture({}, [&] { return sector->cut(image, m_percent, quarter); });
            if (!texture)
                return nullptr;
            piece.cutFrom = image.cacheKey();
            piece.cutAt = m_percent;
        }
        shownNode.show(piece, std::move(texture),
                       QRectF(topLeft + QPointF(quarter.topLeft()) / ratio, QSizeF(quarter.size()) / ratio));
    }
    return node.release();
}

void PictureItem::setName(const QString& name)
{
    if (name == m_name && !name.isEmpty())
        return;
    m_name = name;
    show(name.isEmpty() ? Art{.naturalSize = {0, 0}} : backstage().stage().gallery().art(name));
}

void PictureItem::setArt(Art art)
{
    m_name.clear();
    show(std::move(art));
}

void PictureItem::show(Art art)
{
    m_art = std::move(art);
    setImplicitSize(m_art.naturalSize.width(), m_art.naturalSize.height());
    Q_EMIT finishChanged();
}

SurfaceItem::SurfaceItem(Backstage* backstage) : PaintedItem(backstage)
{
    connect(this, &SurfaceItem::lookChanged, this, &QQuickItem::update);
}

Look SurfaceItem::resolved() const
{
    Look look = backstage().stage().gallery().look(m_look);
    if (m_top.isValid())
        look.top = look.bottom = m_top;
    if (m_bottom.isValid())
        look.bottom = m_bottom;
    if (m_rim.isValid())
        look.rim = m_rim;
    if (m_rimWidth >= 0)
        look.rimWidth = m_rimWidth;
    if (m_radius >= 0)
        look.radius = m_radius;
    return look;
}

} // namespace quorvel
