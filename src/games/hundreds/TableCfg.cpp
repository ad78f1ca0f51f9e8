/*
 * Turns animation steps and chip values into names by table lookup, without state.
 */
#include "games/hundreds/TableCfg.h"

namespace quorvel::hundreds::TableCfg {

QString stepName(GameEndAnimation step)
{
    // Listed in the order of GameEndAnimation, whose values index it; at() throws beyond the last.
    constexpr std::array names{"GameEnd", "SeeCard", "Chips", "WinAndLose", "ColorPlot", "BigWinPlayer", "AllWin"};
    return names.at(static_cast<size_t>(step));
}

QString getChipsButton(Chips value)
{
    constexpr std::pair<Chips, int> faces[]{{500, 1},     {1'000, 33},  {5'000, 32},    {10'000, 31},
                                            {50'000, 30}, {200'000, 5}, {1'000'000, 4}, {5'000'000, 3}};
    constexpr int plainFace = 2;
    // An exact match, not a range: 100 gets the plain face 2.
    const auto face = std::ranges::find(faces, value, &std::pair<Chips, int>::first);
    return QString("game/Game_bairen_chouma%1.png").arg(face == std::end(faces) ? plainFace : face->second);
}

} // namespace quorvel::hundreds::TableCfg
