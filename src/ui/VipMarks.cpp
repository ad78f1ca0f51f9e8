/*
 * Turns membership levels into picture names and applies them. The player's own titles start from
 * getVipLevel, whose 0 and -1 keep an expired membership apart from none. Functions given a bare
 * level check hasTitle instead, so they never yield picture 0. The SVIP mark is built separately,
 * with its own index.
 */
#include "ui/VipMarks.h"

#include "base/Fill.h"

namespace quorvel {
namespace {

constexpr int topLevel = 3;
constexpr const char* hallTitle = "Hall/common/icon_Vip_Title_%d.png";
constexpr const char* headTitle = "common/icon_Vip_Title_%d.png";

bool hasTitle(int level)
{
    return level >= 1 && level <= topLevel;
}

void showTitle(const Picture& image, const char* pattern, int level)
{
    if (hasTitle(level))
        image.setPicture(fill(pattern, level));
    else
        image.hide();
}

} // namespace

int getVipLevel(const Vip& vip)
{
    return vip.isActive() ? vip.level.value_or(0) : vip.level ? 0 : -1;
}

std::optional<QString> getVipStr(const Vip& vip)
{
    if (vip.isActive())
        return getVipStrLevel(vip.valid, getVipLevel(vip)).value_or("");
    return vip.level ? std::optional(fill(hallTitle, 0)) : std::nullopt;
}

std::optional<QString> getVipHeadTitleStr(const Vip& vip)
{
    const int level = getVipLevel(vip);
    // An expired membership passes with 0 and gets picture 0, an active one needs at least 1, and
    // -1 fails. An active level 5 is then capped to picture 3.
    if (level < (vip.isActive() ? 1 : 0))
        return std::nullopt;
    return fill(headTitle, std::min(level, topLevel));
}

std::optional<QString> getVipStrLevel(int valid, int level)
{
    return valid == 1 && hasTitle(level) ? std::optional(fill(hallTitle, level)) : std::nullopt;
}

void setNadeVipimage(const Picture& image, int level)
{
    showTitle(image, hallTitle, level);
}

void setNodeVipimage(const Picture& image, int level)
{
    showTitle(image, headTitle, level);
}

int svipMarkIndex(int level, bool downgraded)
{
    // The downgrade counts only at level 0 or below: a downgraded level 4 still gives 2.
    return downgraded && level <= 0 ? 0 : level <= 3 ? 1 : level <= 6 ? 2 : level <= 9 ? 3 : 4;
}

Node getHeadSVipLv(Stage& stage, int level, bool downgraded, Point position, double scale)
{
    const auto mark = Picture::make(stage, fill("common/icon_svip_mark_%d.png", svipMarkIndex(level, downgraded)));
    mark.setName("svipMark");
    mark.setAnchor(anchor::bottom);
    mark.setPosition(position);
    mark.setScale(scale);

    const auto number = mark.add<Label>(asText(level), 19, Qt::white);
    number.setBold(true);
    // The number starts at 71, so this width keeps it 5 short of the mark's right edge.
    number.setFitWidth(mark.width() - 76);
    number.setAnchor(anchor::left);
    number.setPosition(71, 10);
    return mark;
}

} // namespace quorvel
