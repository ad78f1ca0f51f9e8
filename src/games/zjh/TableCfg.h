// Where things lie on the three-card table, in design points.
#pragma once

#include "games/zjh/Hands.h"

#include <QPointF>

namespace quorvel::zjh {

// One value for each view, 1 to 5.
template <class T>
struct PerView {
    std::array<T, GAME_PLAYER> values;

    constexpr T& operator[](int view) { return values[view - 1]; }
    constexpr const T& operator[](int view) const { return values[view - 1]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};

constexpr std::array<int, GAME_PLAYER> allViews{1, 2, 3, 4, 5};

namespace TableCfg {

using Points = PerView<QPointF>;

constexpr Points HEAD_ICON_POS{{{{96, 530}, {184, 270}, {467, 147}, {1081, 270}, {1173, 530}}}};
constexpr Points HEAD_CARD_POS{{{{36, 530}, {124, 270}, {377, 147}, {1021, 270}, {1113, 530}}}};
constexpr Points HEAD_ICON_TYPE_POS{{{{96, 480}, {184, 220}, {467, 77}, {1081, 220}, {1173, 480}}}};
constexpr Points ZhuangPoint{{{{210, 580}, {250, 330}, {538, 200}, {1010, 325}, {1060, 580}}}};
// Where the first of a seat's cards is dealt to.
constexpr Points dealTargets{{{{210, 520}, {303, 262}, {610, 170}, {905, 262}, {1000, 520}}}};
constexpr QPointF spectatorDealTarget{585, 140};

// Cards come from here and are thrown back to here.
constexpr QPointF dealOrigin{640, 580};
constexpr QPointF potCentre{640, 350};

} // namespace TableCfg

} // namespace quorvel::zjh
