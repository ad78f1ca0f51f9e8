#include "games/zjh/HandTypes.h"

#include "games/zjh/TableCfg.h"
#include "services/Services.h"
#include "stage/Animation.h"

namespace quorvel::zjh {

namespace {

constexpr QPointF bannerArmatureAt{98, 20};
// Above the revealed cards.
constexpr int imageDepth = 6;

int typePicture(HandType type)
{
    if (type < 0 || type > 11)
        return 1;
    return static_cast<int>(classOf(type));
}

// The newcomer's animation for a strong hand, and the toast that explains it.
struct Showpiece {
    HandClass handClass;
    const char* armature;
    const char* movement;
};
constexpr std::array showpieces{Showpiece{HandClass::Straight, "fla_px_shunzi", "biaoqian_px_shunzi"},
                                Showpiece{HandClass::Flush, "fla_px_jinhua", "biaoqian_px_jinhua"},
                                Showpiece{HandClass::StraightFlush, "fla_px_shunjin", "biaoqian_px_shunjin"},
                                Showpiece{HandClass::ThreeOfAKind, "fla_px_baozi", "biaoqian_px_baozi"}};

} // namespace

HandTypes::HandTypes(Services& services, const Node& widget)
    : m_services(services), m_widget(widget), m_banner(widget.find("Image_paixing"))
{
    // It lies across the foot of the own cards.
    m_banner.setZOrder(8);
    m_banner.hide();
}

void HandTypes::OpenCardShowType(int view, HandType type)
{
    const Picture image = m_widget.add<Picture>(QString("game/Card_type_%1.png").arg(typePicture(type)));
    image.setZOrder(imageDepth);
    // Its foot stands on the place, so that it lies across the foot of the revealed cards and leaves the name below
    // in sight.
    image.setAnchor(anchor::bottom);
    image.setPosition(TableCfg::HEAD_ICON_TYPE_POS[view]);
    image.run(sequence(delay(500ms), scaleTo(100ms, 1.3), scaleTo(100ms, 1)));
    m_types.push_back(image);
}

void HandTypes::placeLast(Point foot) const
{
    if (m_types.empty())
        return;
    m_types.back().setAnchor(anchor::bottom);
    m_types.back().setPosition(foot);
}

void HandTypes::ClearCardType()
{
    for (const Node& image : std::exchange(m_types, {}))
        image.remove();
}

void HandTypes::GetCardType(HandType type, bool isNewcomer)
{
    const HandClass handClass = classOf(type);
    m_banner.findIfAny("showpiece").remove();
    const Label text = m_banner.find<Label>("Label_name");
    text.setText(m_services.texts(textKeyOf(handClass)));
    text.show();
    const auto piece = std::ranges::find(showpieces, handClass, &Showpiece::handClass);
    if (isNewcomer && piece != showpieces.end()) {
        text.hide();
        const Animation armature = m_banner.add<Animation>(piece->armature);
        armature.setName("showpiece");
        armature.setZOrder(100);
        armature.setPosition(bannerArmatureAt);
        armature.playOnce(piece->movement);
        // At the top: in the middle it lay across the cards that it speaks of, and the exchange panel's.
        m_services.ui.showToast(m_services.texts(QString(textKeyOf(handClass)) + "_tip"), UiMgr::top);
    }
    m_banner.show();
}

void HandTypes::hideBanner() const
{
    m_banner.hide();
}

} // namespace quorvel::zjh
