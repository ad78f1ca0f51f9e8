// Labels and small nodes that screens make in code rather than in a layout. Those that take no parent are not yet
// added anywhere.
#pragma once

#include "stage/Scrolling.h"

namespace quorvel {

// The library's older palette; screens take their colours from the theme.
inline constexpr QColor COLOR_C4B_TRANS{0, 0, 0, 125};
inline constexpr QColor COLOR_C4B_BLACK{0, 0, 0};
inline constexpr QColor COLOR_C3B_LABEL_YELLOW{126, 81, 3};
inline constexpr QColor COLOR_C4B_LABEL_YELLOW = COLOR_C3B_LABEL_YELLOW;
inline constexpr QColor COLOR_C3B_LABEL_YELLOW_AN{253, 228, 146};
inline constexpr QColor COLOR_C3B_LABEL_YELLOW_2{133, 90, 17};
inline constexpr QColor COLOR_C3B_LABEL_GREEN{82, 196, 31};
inline constexpr QColor COLOR_C3B_LABEL_ORANGE{252, 116, 16};
inline constexpr QColor COLOR_C3B_LABEL_RED{230, 37, 28};
inline constexpr QColor COLOR_C3B_LABEL_BLUE{41, 142, 255};
inline constexpr QColor COLOR_C3B_LABEL_GRAY{180, 180, 180};
inline constexpr QColor UiMgrButtonColor{126, 41, 0};
inline constexpr QColor UIcommButtonColor = UiMgrButtonColor;

// An empty font name stands for the theme's font.
Label Text(const QString& text, const QString& font, const QColor& color, int size, Qt::Alignment alignment,
           Point position, const Node& parent);

struct SystemFontText {
    QString str;
    QString fontname;
    int fontsize = 25;
    QColor color = Qt::white;
};

Label createWithSystemFont(Stage& stage, const SystemFontText& options = {});
// The text over a black copy of itself, two points lower.
Node DoubleLab(Stage& stage, const QString& text, int size);
// The colour runs from start to end along the direction.
Picture GradientText(Stage& stage, const QString& text, int size, const QColor& start, const QColor& end,
                     Point direction = {0, -1});

Node BaseNode(Stage& stage);
Picture BaseSprite(Stage& stage);
// At the centre of the screen.
Picture getDDZSprite(Stage& stage, const QString& picture);

// Its nine-slice background, "bg", is centred on `backgroundAt`.
Node NodeWith9SpriteBG(Stage& stage, Size size, Point position, const QString& picture, const QRectF& capInsets = {},
                       Point backgroundAt = {0, 0});
NineSlice createItemBg(Stage& stage, const QString& picture = "comm/comm_item_bg.png", Size size = {0, 97});

// The picture, "img", cut to a stencil and centred on the node's origin. The default gives the shape of a head.
Node clip(Stage& stage, const Art& picture, const QString& stencil = "common/GameIcon.png");
Node clip(Stage& stage, const QString& picture);
Node createClippByModel(Stage& stage, const QString& stencil, const QString& picture);
// Clips whatever is added to it, and is anchored at its centre.
Node createClippBySize(Stage& stage, Size size);

ListView addFullScreenView(const Node& parent);

} // namespace quorvel
