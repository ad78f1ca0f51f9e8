/*
 * Slides a message from right to left across a clipped strip in the lobby. Messages arrive through
 * the paomadeng event, and the action that ends a slide empties the strip before it calls the
 * marquee service again, so the next turn is asked for only once the strip is clear. The speaker
 * button takes a separate path: it fetches the horn history and opens a dialog with the lines.
 */
#include "lobby/HallMarquee.h"

#include "lobby/HallScene.h"
#include "routes/Horn.h"
#include "services/HornHistory.h"
#include "services/Services.h"
#include "stage/Action.h"

namespace quorvel {
namespace {

constexpr int fontSize = 30;
constexpr QColor nickColour(127, 193, 255);
constexpr double speed = 100; // points a second
constexpr double trail = 20;

} // namespace

HallMarquee::HallMarquee(HallScene& hall, Owner visit)
    : Lifetime(hall), m_hall(hall), m_services(hall.services()), m_visit(visit)
{
    m_hall.find("pnlTxt").setClipping(true);
    m_services.ui.onClick(m_hall.find("btnSpeaker"), [this] { showHistory(); });
}

void HallMarquee::listen()
{
    m_services.events.addEventListener(Events::paomadeng, &m_hall,
                                       [this](const MarqueeMessage& message) { showPaomadeng(message); });
}

void HallMarquee::showPaomadeng(const MarqueeMessage& message)
{
    const Node strip = m_hall.find("pnlTxt");
    const Label text = strip.add<Label>(message.msg, fontSize);
    text.setFont("Arial");
    text.setAnchor(anchor::left);
    text.setPosition(strip.width(), strip.height() / 2);
    if (message.indexStart) {
        const Label nick = text.add<Label>(message.nickname, fontSize, nickColour);
        nick.setFont("Arial");
        nick.setAnchor(anchor::right);
        // The nickname ends where the text begins and moves as its child; it leaves the strip
        // first, so the distance below leaves it out.
        nick.setPosition(0, text.height() / 2);
        const auto openProfile = [this, uid = message.uuid] {
            m_services.ui.playClick();
            m_services.functions.openUserInfoUi(uid);
        };
        text.onTap(openProfile);
        nick.onTap(openProfile);
    }
    // A strip of 600 and a text of 280 make 900 points with the trail, or 9000 ms; the speed stays
    // the same for longer texts.
    const double distance = strip.width() + text.width() + trail;
    const Millis time(qint64(distance / speed * 1000));
    text.run(sequence(moveBy(time, {-distance, 0}), call([this, strip] {
                          strip.removeAllChildren();
                          m_services.marquee.showPaomadeng();
                      })));
}

void HallMarquee::showHistory()
{
    fetchHornHistory(m_services, m_visit, [this](const std::vector<HornLine>& lines) {
        m_services.dialogs.showDialog(routes::SpeakRecord, lines);
    });
}

} // namespace quorvel
