/*
 * Shows what the player has received as pictures with captions in a frame that grows as it opens.
 * Each showing removes the items of the one before, then copies a hidden template picture to
 * offsets chosen by the number of items. The constructor prepares the layout and onEnter starts
 * the halo, while onShow keeps the caller's callback until clear runs it once.
 */
#include "features/reward/CalSignRewardView.h"

#include "services/Services.h"
#include "stage/Action.h"

namespace quorvel {
namespace {

constexpr double haloDegreesPerSecond = 60;
constexpr double frameStartScale = 0.1;
constexpr Millis frameGrowth = 300ms;
// The layout has room for three; a longer list shows its first three.
constexpr int mostItems = 3;
constexpr double captionGap = 10;
constexpr double loneCaptionWidth = 520;

// Turns a node about its middle without moving it.
void centreAnchor(const Node& node)
{
    // A position says where the anchor stands, so changing the anchor alone would shift the node.
    // One 200 wide, anchored at 0 and placed at x 50, moves to 50 + 0.5 * 200 = 150, where its
    // middle already was.
    const Point anchor = node.anchor();
    const Point position = node.position();
    node.setAnchor(anchor::centre);
    node.setPosition(position.x() + (0.5 - anchor.x()) * node.width(),
                     position.y() + (0.5 - anchor.y()) * node.height());
}

} // namespace

std::vector<double> CalSignRewardView::offsetsFor(int count)
{
    // Five items are cut to three; none at all falls to the default and shows nothing.
    switch (std::min(count, mostItems)) {
    case 1:
        return {0};
    case 2:
        return {-100, 100};
    case 3:
        return {-150, 0, 150};
    default:
        return {};
    }
}

CalSignRewardView::CalSignRewardView(Services& services) : Dialog(services, "JiangView"), m_services(services)
{
    find("AtlasLabel_num").hide();
    find("Image_x").hide();
    m_tool.hide();
    centreAnchor(m_frame);
    centreAnchor(find("Image_bg1"));
    // Released, without a sound of its own: the caller's callback runs from `clear`.
    find("Button_close").onTap([this] { clearDialog(); });
}

// On each entry, since a scene that goes takes its dialogs' actions with it.
void CalSignRewardView::onEnter()
{
    if (const Node halo = find("Image_bg1"); !halo.hasActions())
        halo.run(repeatForever(rotateBy(1s, haloDegreesPerSecond)));
}

void CalSignRewardView::onShow(const RewardPopupData& data)
{
    m_refreshCb = data.refreshCb;
    for (const Node& item : std::exchange(m_items, {}))
        item.remove();
    // A growth still running from an earlier showing would go on changing the scale beside the new
    // one.
    m_frame.stopAllActions();
    m_frame.setScale(frameStartScale);
    m_frame.run(scaleTo(frameGrowth, 1));
    // Two items stand 200 apart, which leaves each caption 190; three stand 150 apart and leave
    // 140.
    const std::vector<double> offsets = offsetsFor(int(data.list.size()));
    // A caption never runs into its neighbour's.
    const double room = offsets.size() > 1 ? offsets[1] - offsets[0] - captionGap : loneCaptionWidth;
    for (size_t index = 0; index < offsets.size(); ++index)
        showItem(data.list[index], offsets[index], room);
}

void CalSignRewardView::showItem(const RewardShown& item, double dx, double captionWidth)
{
    const Point place = m_tool.position();
    const Picture picture = Picture::make(stage(), m_tool.picture());
    picture.setName("imgItem");
    picture.setSize(m_tool.size());
    picture.setAnchor(m_tool.anchor());
    picture.setPosition(place.x() + dx, place.y());
    m_frame.addChild(picture);
    // With neither an image nor a path the item keeps the template's picture.
    if (!item.img.isEmpty())
        m_services.heads.download(item.dUrl, picture);
    else if (!item.imgPath.isEmpty())
        picture.setPicture(item.imgPath);

    const Label caption = Label::make(stage(), item.name, captionSize, Qt::white);
    caption.setName("txtCaption");
    caption.setBold(true);
    caption.setOutline(QColor(74, 42, 6));
    caption.setFitWidth(captionWidth);
    caption.setAnchor(anchor::centre);
    caption.setPosition(place.x() + dx, place.y() - captionDrop);
    m_frame.addChild(caption, 1);
    m_items.push_back(picture);
    m_items.push_back(caption);
}

void CalSignRewardView::clear()
{
    // Emptied before it runs: a callback that shows this popup again stores a new one, which
    // clearing afterwards would lose.
    if (const Callback refresh = std::exchange(m_refreshCb, {}))
        refresh();
}

} // namespace quorvel
