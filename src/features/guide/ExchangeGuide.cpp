/*
 * Plays a tag animation on each show and, once its first part has ended, loops the second and puts
 * the points text on the plate. Closing goes through clear, which hands control back by the
 * callback that came with the data.
 */
#include "features/guide/ExchangeGuide.h"

#include "services/Services.h"
#include "stage/Animation.h"
#include "ui/RichLabel.h"

namespace quorvel {

ExchangeGuide::ExchangeGuide(Services& services) : Dialog(services, "ExchangeGuide"), m_services(services)
{
    find("pnlMask").onTap([this] {
        m_services.sound.playSound("sound_hall_click");
        clearDialog();
    });
}

void ExchangeGuide::onShow(const ExchangeGuideData& data)
{
    m_data = data;
    const Node spot = find("tagSpot");
    const Node plate = find("tagPlate");
    // A repeated show starts from empty nodes, so that tags and texts do not pile up.
    spot.removeAllChildren();
    plate.removeAllChildren();
    plate.hide();
    const auto tag = spot.add<Animation>("fla_hw_dhtk");
    tag.playOnce("biaoqian_dhtk_chuxian", [this, tag, plate] {
        tag.loop("biaoqian_dhtk_xunhuan");
        // The points in full, as the reward that gave them wrote them; a text that is no number stays as it came.
        const auto points = [this](const QString& amount) {
            const QString grouped = m_services.formats.number_format(amount);
            return grouped.isEmpty() ? amount : grouped;
        };
        const QString text = m_data.type == 1 ? m_services.texts.markup("get_reward_points", points(m_data.t1))
                                              : m_services.texts.markup("get_reward_points_second_day",
                                                                        points(m_data.t1), points(m_data.t2));
        plate.show();
        const auto label = plate.add<RichLabel>(m_services.stage, text);
        label->setAnchor(anchor::centre);
        label->setPosition(plate.centre());
    });
}

void ExchangeGuide::clear()
{
    // The callback is taken out before it is called, so a second clear finds nothing and the queue
    // moves on once per show.
    if (const Callback closed = std::exchange(m_data.closeCallBack, {}))
        closed();
}

} // namespace quorvel
