// Where things lie on the three-card table, in design points.
#pragma once

#include "games/zjh/Hands.h"
#include "table/PerView.h"

#include <QPointF>

namespace quorvel::zjh {

static_assert(fiveSeatViews == GAME_PLAYER);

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
