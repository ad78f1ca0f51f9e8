#include "stage/quick/Items.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/NodeState.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

namespace quorvel {
namespace {

constexpr double greatestZoom = 3;
constexpr double longestSideInPixels = 4096;

// Keeps the texture alive for as long as the scene graph may draw it.
struct SharedImageNode : QSGNode {
    explicit SharedImageNode(QQuickWindow& window) : image(window.createImageNode())
    {
        image->setFiltering(QSGTexture::Linear);
    }

    QSGImageNode* image;
    Backstage::Texture texture;
};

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
    return finished(std::move(image), art, ratio);
}

QImage PaintedItem::finished(QImage image, const Art& art, double ratio) const
{
    if (m_tint != Qt::white)
        multiply(image, m_tint);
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
    const QString wholeKey = QString::asprintf("%x|%d", m_tint.rgba(), m_round);
    if (kept.wholeKey != wholeKey) {
        kept.whole = finished(kept.plain.copy(), art, ratio);
        kept.wholeKey = wholeKey;
    }
    return kept.whole;
}

QImage PaintedItem::render(const Art& art, double ratio) const
{
    if (m_percent >= 100) {
        m_undrained.reset();
        m_paintedPercent = 100;
        return whole(art, ratio);
    }
    const QImage image = undrained(art, ratio);
    if (!m_undrained)
        return image;
    std::optional<Sector>& sector = m_undrained->sector;
    if (!sector || sector->size() != image.size() || sector->mirrored() != m_mirrored)
        sector.emplace(image.size(), m_mirrored);
    m_paintedPercent = m_percent;
    m_rimPixels = M_PI * std::max(image.width(), image.height());
    return sector->cut(image, m_percent);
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
    std::unique_ptr<SharedImageNode> node(static_cast<SharedImageNode*>(old));
    const Art shown = art();
    if (!shown.paint || size().isEmpty())
        return nullptr;

    const double ratio = pixelsPerPoint();
    const QString key = m_percent < 100
                            ? QString()
                            : shown.key + QString::asprintf("|%gx%g@%g|%x|%g|%d|%d", width(), height(), ratio,
                                                            m_tint.rgba(), m_grey, m_round, m_mirrored);
    const Backstage::Texture texture = backstage().texture(key, [&] { return render(shown, ratio); });
    if (!texture)
        return nullptr;

    const bool isNew = !node;
    if (isNew)
        node = std::make_unique<SharedImageNode>(*window());
    node->image->setTexture(texture.get());
    node->image->setSourceRect({{}, texture->textureSize()});
    QRectF rect = boundingRect().adjusted(-shown.bleed, -shown.bleed, shown.bleed, shown.bleed);
    // Pixel for pixel, so that the software painter copies a sector that changes at every frame, rather than scale it.
    if (m_percent < 100)
        rect =
            QRectF(rect.center() - QPointF(texture->textureSize().width(), texture->textureSize().height()) / ratio / 2,
                   QSizeF(texture->textureSize()) / ratio);
    node->image->setRect(rect);
    node->texture = texture;
    if (isNew)
        node->appendChildNode(node->image);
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
