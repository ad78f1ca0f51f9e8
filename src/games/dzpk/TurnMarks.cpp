/*
 * Builds the light and the dealer button on the desk and moves them on request. The lit seat is
 * set and cleared together with the light's visibility, so lit() is empty whenever the light is
 * hidden.
 */
#include "games/dzpk/TurnMarks.h"

#include "games/dzpk/Rules.h"
#include "stage/Action.h"

namespace quorvel::dzpk {

using namespace TableCfg;

TurnMarks::TurnMarks(const Node& desk)
{
    m_dealTip = desk.add<Picture>("dzpk/zhuang.png");
    m_dealTip.setName("dealTip");
    m_dealTip.setAnchor(anchor::centre);
    m_dealTip.setPosition(DEALER_TIP_HOME);
    m_light = desk.add<Picture>("game/light.png");
    m_light.setName("light");
    // It hangs from its pivot and turns from there.
    m_light.setAnchor(anchor::top);
    m_light.setPosition(LIGHT_PIVOT);
    m_light.hide();
}

void TurnMarks::light(Seat seat, Point seatPlace)
{
    m_lit = seat;
    m_light.show();
    m_light.setRotation(lightRotation(seatPlace));
}

void TurnMarks::hideLight()
{
    m_lit.reset();
    m_light.hide();
}

// `done` is the last step of the button's own sequence, so stopDealer() during the 400 ms flight
// drops it. An empty `done` is allowed.
void TurnMarks::moveDealer(Point place, Callback done) const
{
    m_dealTip.show();
    m_dealTip.run(sequence(moveTo(DEALER_TIP_TIME, place), call([done] {
                               if (done)
                                   done();
                           })));
}

} // namespace quorvel::dzpk
