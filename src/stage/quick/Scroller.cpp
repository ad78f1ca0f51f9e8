/*
 * Moves a content item behind a clipping view by drag, throw, page turn or wheel. setOffset() is
 * where the content gets its position: drags call it directly, jumps and glides through
 * scrollTo(), and a new layout through arrange(), so the thumb and the cells follow them all.
 * Offsets run from 0 to range(); a drag may pass either end, and endDrag() brings it back. A drag
 * needs beginDrag(), drag() and endDrag() in that order, and glides share one tag, so that a new
 * movement stops the one before.
 */
#include "stage/Action.h"
#include "stage/quick/Backstage.h"
#include "stage/quick/Items.h"
#include "stage/quick/NodeState.h"

namespace quorvel {
namespace {

constexpr int glideTag = -100;
constexpr Millis glideTime = 700ms;
constexpr Millis snapTime = 250ms;
// A finger that rested this long before lifting throws nothing.
constexpr Millis restTime = 80ms;
constexpr double overshootShare = 0.35;
constexpr double wheelPointsPerAngle = 0.6;
constexpr double thumbWidth = 5;
constexpr double shortestThumb = 32;

} // namespace

Scroller::Scroller(Backstage* backstage) : m_backstage(backstage), m_content(new QQuickItem(this))
{
    setClip(true);
    connect(this, &Scroller::arrangementChanged, this, &QQuickItem::polish);
    connect(m_content, &QQuickItem::childrenChanged, this, &QQuickItem::polish);
}

Node Scroller::node()
{
    if (!m_backstage)
        m_backstage = &Backstage::of(*this);
    return Node(&m_backstage->state(*this));
}

CellRows& Scroller::cells()
{
    if (!m_cells)
        m_cells = std::make_unique<CellRows>(*this);
    return *m_cells;
}

void Scroller::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Scroller::setContentSize(QSizeF contentSize)
{
    // Zero columns turn the layout of rows off: arrange() then leaves the children where they are
    // and only settles the offset.
    m_columns = 0;
    m_content->setSize(contentSize.expandedTo(size()));
    arrange();
}

void Scroller::arrange()
{
    if (m_columns > 0) {
        const double length = std::max(arrangeRows(), along(size()));
        m_content->setSize(sideways() ? QSizeF(length, height()) : QSizeF(width(), length));
    }
    // While a finger or a glide is at work the offset may lie past an end; clamping it here would
    // jerk the content back.
    const bool moving = m_dragging || node().hasActions(glideTag);
    setOffset(moving ? m_offset : std::clamp(m_offset, 0.0, range()));
}

// Answers the length that the rows take.
double Scroller::arrangeRows()
{
    const QList<QQuickItem*> rows = m_content->childItems();
    const double cell = (sideways() ? height() : width()) / m_columns;
    double start = m_padding;
    for (qsizetype first = 0; first < rows.size(); first += m_columns) {
        double length = 0;
        for (int column = 0; QQuickItem * row : rows.mid(first, m_columns)) {
            // This runs at every arrangement, and without the unique connection each run would add
            // one more call for the same change.
            connect(row, &QQuickItem::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
            connect(row, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
            const double taken = m_paged ? width() : along(row->size());
            const double ahead = start + (taken - along(row->size())) / 2;
            const double across = cell * column++ + (cell - (sideways() ? row->height() : row->width())) / 2;
            row->setPosition(sideways() ? QPointF(ahead, across) : QPointF(across, ahead));
            length = std::max(length, taken);
        }
        start += length + m_spacing;
    }
    // The last group added a spacing that nothing follows. Without rows the result may be
    // negative; arrange() raises it to the view's length.
    return start - m_spacing + m_padding;
}

double Scroller::range() const
{
    return std::max(along(m_content->size()) - along(size()), 0.0);
}

void Scroller::setOffset(double offset)
{
    m_offset = offset;
    m_content->setPosition(sideways() ? QPointF(-offset, 0) : QPointF(0, -offset));

    const bool showsThumb = range() > 0 && !sideways();
    if (showsThumb && !m_thumb) {
        m_thumb = new SurfaceItem(&node().state()->backstage);
        m_thumb->setParent(this);
        m_thumb->setParentItem(this);
        m_thumb->setProperty("look", "thumb");
    }
    if (m_thumb)
        m_thumb->setVisible(showsThumb);
    if (showsThumb) {
        // A view 400 high over content of 1600 gets a thumb of 100, which stands at 150 for offset
        // 600 of 1200. Content of 20000 would give 8, raised to 32.
        m_thumb->setSize({thumbWidth, std::max(std::round(height() * height() / m_content->height()), shortestThumb)});
        const double share = std::clamp(offset / range(), 0.0, 1.0);
        m_thumb->setPosition({width() - thumbWidth, share * (height() - m_thumb->height())});
    }
    if (m_cells)
        m_cells->layout();
}

void Scroller::scrollTo(double offset, Millis duration, Callback arrived)
{
    node().stopActions(glideTag);
    const double to = std::clamp(offset, 0.0, range());
    // A jump without duration does not call `arrived`, so a page turned without animation does not
    // tell `turned`.
    if (duration <= 0ms) {
        // A page of rows may arrive under the finger; the drag goes on from the new place.
        m_dragStartOffset += to - m_offset;
        setOffset(to);
        return;
    }
    const auto glide =
        tween(duration, [this, from = m_offset, to](double share) { setOffset(std::lerp(from, to, share)); });
    node().run(sequence(ease(QEasingCurve::OutCubic, glide), call(std::move(arrived))), glideTag);
}

void Scroller::turnTo(int page, bool animated)
{
    m_page = std::clamp(page, 0, std::max(int(m_content->childItems().size()) - 1, 0));
    scrollTo(m_page * (width() + m_spacing), animated ? snapTime : 0ms, [this] {
        if (const auto listener = turned)
            listener(m_page);
    });
}

bool Scroller::wantsDrag(QPointF travel, double threshold) const
{
    const double distance = std::abs(along(travel));
    // At least half of the travel must lie along the scroller: 12 along and 11 across give 24
    // against 23 and start a drag, 11 along and 12 across do not.
    return m_scrollEnabled && range() > 0 && distance > threshold && 2 * distance >= travel.manhattanLength();
}

void Scroller::beginDrag(QPointF point)
{
    node().stopActions(glideTag);
    m_dragging = true;
    m_edgeReported = false;
    m_dragOrigin = along(point);
    m_dragStartOffset = m_offset;
    m_velocity = 0;
    m_draggedAt = m_backstage->stage().clock().now();
}

void Scroller::drag(QPointF point)
{
    const double wanted = m_dragStartOffset + along(point) - m_dragOrigin;
    const double allowed = std::clamp(wanted, 0.0, range());
    // Past an end the content follows by 0.35 of the way: a wanted offset of -100 becomes -35.
    const double next = allowed + (wanted - allowed) * overshootShare;
    const Millis now = m_backstage->stage().clock().now();
    // The mean of the former speed and the newest, in points a millisecond: 16 points in 16 ms
    // after a rest give 0.5. No elapsed time leaves the speed alone, as it would divide by zero.
    // m_offset must still be the former one, so setOffset() comes after.
    if (const Millis elapsed = now - std::exchange(m_draggedAt, now); elapsed > 0ms)
        m_velocity = std::midpoint(m_velocity, (next - m_offset) / double(elapsed.count()));
    setOffset(next);
    if (wanted != allowed)
        reportEdge();
}

void Scroller::endDrag()
{
    m_dragging = false;
    if (m_paged) {
        const double travel = m_offset - m_dragStartOffset;
        turnTo(m_page + (std::abs(travel) <= m_turnDistance ? 0 : travel > 0 ? 1 : -1), true);
        return;
    }
    const bool thrown = m_backstage->stage().clock().now() - m_draggedAt < restTime;
    // A cubic ease-out starts at three times its mean speed.
    const double target = m_offset + (thrown ? m_velocity * double(glideTime.count()) / 3 : 0);
    // At 1.2 points a millisecond the target lies 280 points on, so that the glide starts at the
    // finger's speed. scrollTo() clamps a target past an end.
    scrollTo(target, target < 0 || target > range() ? snapTime : glideTime, [this] { reportEdge(); });
}

bool Scroller::turnWheel(int angle)
{
    if (!m_scrollEnabled || range() <= 0 || angle == 0)
        return false;
    if (m_paged) {
        turnTo(m_page + (angle > 0 ? 1 : -1), true);
    } else {
        scrollTo(m_offset + angle * wheelPointsPerAngle, 0ms);
        // Each turn of the wheel is a gesture of its own; 120 moves 72 points at once.
        m_edgeReported = false;
        reportEdge();
    }
    return true;
}

// At most once for each gesture.
void Scroller::reportEdge()
{
    // Between the ends the flag is not touched, so that passing through does not use up the
    // gesture's one report.
    if ((m_offset > 0 && m_offset < range()) || std::exchange(m_edgeReported, true))
        return;
    if (const Callback listener = m_offset <= 0 ? reachedStart : reachedEnd)
        listener();
}

} // namespace quorvel
