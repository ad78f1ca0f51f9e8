// The constants of the Hundreds table: times, depths, and points of the design screen (y upwards).
#pragma once

#include "base/Types.h"
#include "games/hundreds/Places.h"

#include <QPointF>
#include <QString>

namespace quorvel::hundreds::TableCfg {

enum class HUNDS_TABLE_STATUS {
    GAME_STATE_IDLE_ROUND = 0,
    GAME_STATE_READY_ROUND = 1,
    GAME_STATE_START_ROUND = 2,
    GAME_STATE_CHIPIN_ROUND = 3,
    GAME_STATE_SETTLE_ROUND = 4,
};

// Seconds of each phase when the server gives none.
inline constexpr int GAME_STATE_READY_ROUND = 6;
inline constexpr int GAME_STATE_START_ROUND = 15;
inline constexpr int GAME_STATE_CHIPIN_ROUND = 15;
inline constexpr int GAME_STATE_SETTLE_ROUND = 15;

inline constexpr int GameBetCount = positionCount;
inline constexpr int CardCount = 3;
inline constexpr int PoltCount = Area::count;
inline constexpr int CardWidth = 40;
inline constexpr int ChipButtonCount = 5;

enum class GameEndAnimation { GameEnd, SeeCard, Chips, Win, ColorPlot, BigWin, AllWin };
QString stepName(GameEndAnimation step);

namespace GameEndSeeCardTime {
inline constexpr Millis fristCrad = 600ms;
inline constexpr Millis intervalTime = 1500ms;
inline constexpr Millis ShowMultipleTime = 500ms;
inline constexpr Millis ShowNumbersTime = 200ms;
inline constexpr Millis resultEffectTime = 3s;
inline constexpr Millis ResultNumberTime = 1s;
inline constexpr Millis ResultNumberDaley = 500ms;
inline constexpr Millis ResultTotalTime = 800ms;
} // namespace GameEndSeeCardTime

// A list of points, read by numbers that count from 1.
template <size_t count>
struct Points {
    QPointF points[count];

    constexpr QPointF operator[](int number) const { return points[number - 1]; }
};

// The six seats, the own panel and the standing crowd.
inline constexpr Points<8> sitUserPoint{
    {{68, 530}, {94.24, 369}, {167.9, 212}, {1211.94, 530}, {1185.24, 369}, {1111.99, 212}, {225, 55}, {1225, 50}}};
// Where the big winner's hat lands: the six seats, the banker and the standing crowd.
inline constexpr Points<8> sitUserHot{
    {{25, 575}, {51, 414}, {125, 257}, {1169, 575}, {1142, 414}, {1068, 257}, {598, 695}, {1225, 50}}};
inline constexpr Points<4> ChipsBetPoint{{{340, 404}, {540, 404}, {740, 404}, {940, 404}}};
inline constexpr QPointF ChipsBankPoint{640, 600};
inline constexpr QPointF CardInitPoint{640, 600};
// The first card of the banker's hand, then of each area's.
inline constexpr Points<5> sitUserStartPoint{{{960, 625}, {300, 240}, {505, 240}, {705, 240}, {905, 240}}};
inline constexpr QPointF SelfGoldPoint{380, 32};
inline constexpr QPointF SelfGoldPoint1{380, 110};
inline constexpr QPointF SelfGoldPoolPoint{420, 32};
inline constexpr Points<6> ChatQIPao{{{130, 545}, {150, 412}, {220, 265}, {1150, 545}, {1130, 412}, {1050, 265}}};
// Inside the chip panel.
inline constexpr Points<5> ChipsNormalPoint{{{71, 31}, {185.28, 37}, {299.56, 37}, {413.84, 33}, {528.12, 37}}};

inline constexpr int CardZorder = 2;
inline constexpr int CardTypeZorder = 3;
inline constexpr int ChipsZorder = 4;
inline constexpr int ResultZorder = ChipsZorder + 1;
inline constexpr int AnimationZorder = 100;

inline constexpr std::array<std::array<Chips, ChipButtonCount>, 5> ChipsNumType{{
    {100, 500, 1'000, 5'000, 10'000},
    {500, 1'000, 5'000, 10'000, 50'000},
    {1'000, 5'000, 10'000, 50'000, 200'000},
    {5'000, 10'000, 50'000, 200'000, 1'000'000},
    {10'000, 50'000, 200'000, 1'000'000, 5'000'000},
}};
inline constexpr int MaxMultiple = 5;
inline constexpr std::array<Chips, 4> ChipsNum{50'000, 200'000, 1'000'000, 5'000'000};
inline constexpr std::array GameOdds{1, 1, 2, 3, 4, 5};

// The face of the chip button that bets this value.
QString getChipsButton(Chips value);

} // namespace quorvel::hundreds::TableCfg
