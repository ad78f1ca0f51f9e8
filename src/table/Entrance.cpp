/*
 * Turns a VIP's validity, level and sex into an effect number and plays its animation.
 */
#include "table/Entrance.h"

#include "stage/Animation.h"

namespace quorvel {

std::optional<int> entranceEffect(int valid, int level, int sex)
{
    if (valid == 1 && (level == 1 || level == 2))
        return level;
    if (valid == 1 && level == 3 && (sex == 1 || sex == 2))
        return 2 + sex;
    return std::nullopt;
}

Node playEntrance(const Node& host, int effect)
{
    constexpr std::array names{"vip1", "vip2", "vip3_nan", "vip3_nv"};
    // Effect 4, from level 3 and sex 2, picks "vip3_nv"; outside 1 to 4, at() throws.
    const QString name = names.at(effect - 1);
    const auto entrance = host.add<Animation>("fla_hw_rk_" + name);
    entrance.playOnceAndRemove("biaoqian_" + name);
    return entrance;
}

} // namespace quorvel
