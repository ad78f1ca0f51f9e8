// Where everything of a seat stands on the nine-seat table, by view (1 to 9, clockwise from the top right, the own
// seat at view 5), and the table's fixed times. Points of the design area, y up.
#pragma once

#include "base/Types.h"
#include "stage/Geometry.h"

#include <array>

namespace quorvel::dzpk::TableCfg {

inline constexpr int viewCount = 9;
inline constexpr int MY_VIEW_ID = 5;

// Index 0 is unused, so that a view indexes its own entry.
using PerView = std::array<Point, viewCount + 1>;

inline constexpr PerView SEAT_POS{Point(),    {980, 626}, {1170, 506}, {1170, 303}, {1038, 172},
                                  {540, 170}, {242, 172}, {85, 305},   {102, 502},  {291, 625}};
inline constexpr PerView CARD_TYPE_POS{Point(),    {980, 591}, {1170, 471}, {1170, 268}, {1038, 137},
                                       {540, 135}, {242, 137}, {85, 270},   {102, 467},  {291, 590}};
inline constexpr PerView DEALER_TIP_POS{Point(),    {857, 510}, {951, 483}, {951, 289}, {880, 262},
                                        {594, 262}, {378, 264}, {323, 315}, {326, 467}, {400, 505}};
inline constexpr PerView SEND_CARD_POS{Point(),    {905, 549}, {1100, 431}, {1098, 349}, {942, 225},
                                       {621, 219}, {333, 225}, {158, 355},  {160, 428},  {360, 545}};
inline constexpr PerView CHIP_BG_POS{Point(),    {779, 549}, {979, 430}, {980, 348}, {819, 225},
                                     {652, 221}, {368, 225}, {193, 355}, {193, 426}, {393, 545}};
inline constexpr PerView TALK_POS{Point(),  {-40, 10}, {-40, 80}, {-40, 90}, {-40, 90},
                                  {40, 90}, {40, 90},  {40, 90},  {40, 90},  {40, 0}};
// The middle of a seat's two shown cards at a showdown, on the felt between its plate and the board, clear of every
// head, name, chips and action tag: over the head, as the seat's own place would have them, they hid it.
inline constexpr PerView REVEAL_POS{Point(),    {875, 512}, {1050, 392}, {915, 290}, {812, 245},
                                    {650, 248}, {390, 245}, {340, 380},  {240, 390}, {405, 512}};
// 1: the bubble lies left of its anchor; 2: right of it.
inline constexpr std::array<int, viewCount + 1> TALK_DIRECTION{0, 1, 1, 1, 1, 2, 2, 2, 2, 2};

// Five slots along the bottom edge, from the right.
inline constexpr std::array<Point, 5> OPERATION_BTN_POS{{{1187, 53}, {1008, 53}, {829, 53}, {650, 53}, {471, 53}}};
inline constexpr std::array<Point, 5> PUBLIC_CARD_POS{{{450, 400}, {550, 400}, {650, 400}, {750, 400}, {850, 400}}};
inline constexpr int cardsNumber = 2;

// The own seat while seated.
inline constexpr Point OWN_SEAT_POS{541, 158};
// On a plate of its own below the own cards, left of the third button slot (a bar fills at most three): written over
// the cards it hid their faces.
inline constexpr Point OWN_CARD_TYPE_POS{655, 70};
// Left of the own cards, above the head: at the cards' height it lay under them.
inline constexpr Point OWN_CHIP_BG_POS{490, 274};
inline constexpr Point OWN_DEALER_TIP_POS{770, 199};
// Their foot clears the name on the own plate, which they hid at the written height of 186.
inline constexpr Point ownCardPos(int i)
{
    return {652 + 50.0 * i, 222};
}

inline constexpr Point CARD_ORIGIN{640, 580};
inline constexpr Point POT_POS{640, 505};
inline constexpr Point DEALER_TIP_HOME{760, 505};
inline constexpr Point DEALER_TIP_IDLE{740, 505};
inline constexpr Point LIGHT_PIVOT{640, 400};
// In the gap between the board and the own cards, a little below the table's point, where it lay on both.
inline constexpr Point CENTRE_CARD_TYPE_POS{640, 311};

// The own cards lie above the own seat's plate, with the hand type above them.
inline constexpr int ownCardDepth = 25;

inline constexpr double ownCardScale = 0.82;
inline constexpr double otherCardScale = 0.18;
inline constexpr double boardCardScale = 0.82;

inline constexpr Millis DEALER_TIP_TIME = 400ms;
inline constexpr Millis BET_ACT_TIME = 200ms;
inline constexpr Millis DEAL_STEP = 100ms;

} // namespace quorvel::dzpk::TableCfg
