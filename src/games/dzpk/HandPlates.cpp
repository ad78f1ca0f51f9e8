#include "games/dzpk/HandPlates.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

// Dark on the gold plate: a light ink with an outline was lost on it.
constexpr QColor ink(60, 30, 0);
constexpr Size plateSize{150, 38};
// Below the plate beside the head: at the table's own point, 35 below the seat, it lay on the seat's chips.
constexpr Point drop{0, -27};
// And aside, away from the action tag under the plate's end, which it lay on.
constexpr double aside = 20;
constexpr double edgeMargin = 8;
// Above the cards that a showdown reveals.
constexpr int plateDepth = 35;

} // namespace

HandPlates::HandPlates(Services& services, const Node& roles)
{
    const int textSize = services.config.language == Language::English ? 20 : 24;
    for (int view = 1; view <= viewCount; ++view) {
        const Node plate = roles.add<Node>();
        plate.setName(QString("cardType%1").arg(view));
        plate.setSize(plateSize);
        plate.setAnchor(anchor::centre);
        plate.setPosition(placeOf(view));
        plate.setZOrder(plateDepth);
        const NineSlice background = plate.add<NineSlice>("game/card_type_bg.png", plateSize, QRectF(19, 17, 1, 1));
        background.setName("bg");
        background.setAnchor(anchor::centre);
        background.setPosition(plate.centre());
        const Label text = plate.add<Label>(QString(), textSize, ink);
        text.setBold(true);
        text.setName("text");
        text.setAnchor(anchor::centre);
        text.setPosition(plate.centre());
        text.setFitWidth(plate.width() - 8);
        plate.hide();
        m_plates[view] = plate;
    }
}

// The seats on the right carry their plate at the left end of the name plate, those on the left (and a watched bottom
// seat) at the right end.
Point HandPlates::placeOf(int view)
{
    const Point place = CARD_TYPE_POS[view] + drop + Point(view < MY_VIEW_ID ? aside : -aside, 0);
    // Whole on the screen: the seats at the edges would carry it past them.
    const double half = plateSize.width() / 2 + edgeMargin;
    return {std::clamp(place.x(), half, designSize.width() - half), place.y()};
}

void HandPlates::place(int view, bool isOwn) const
{
    m_plates[view].setZOrder(isOwn ? ownCardDepth + 1 : plateDepth);
    m_plates[view].setPosition(isOwn ? OWN_CARD_TYPE_POS : placeOf(view));
}

void HandPlates::show(int view, const QString& name) const
{
    m_plates[view].find<Label>("text").setText(name);
    m_plates[view].show();
}

void HandPlates::hideAll() const
{
    for (int view = 1; view <= viewCount; ++view)
        m_plates[view].hide();
}

} // namespace quorvel::dzpk
