/*
 * Plays the props that players throw at each other, and the mail of a friend request. throwProp
 * looks the prop up by its number and takes one of three ways: the thief goes there and back, a
 * prop with a start animation flies as itself, and the others fly as an icon and play their
 * animation on landing. The steps are chained through callbacks that hold copies of the node
 * handles, and the nodes remove themselves or are removed by the last step.
 */
#include "table/PropFlight.h"

#include "core/SoundManager.h"
#include "stage/Action.h"
#include "stage/Animation.h"
#include "stage/Widgets.h"

namespace quorvel {

namespace {

struct Prop {
    const char* armature;
    // A prop without these two flies as its icon.
    const char* start;
    // Loops for as long as the prop is on its way.
    const char* flight;
    const char* hit;
    const char* sound;
};

// Numbers as throwProp takes them, from 1, so the thief is the second entry of the list below.
enum { thief = 2, cupid = 5, egg = 9 };

// The place in the list is the prop's number less one, and the same number names its icon, so
// entries must not be reordered.
constexpr std::array<Prop, propCount> props{{
    {"hw_mfbq_zhadan_zong", "biaoqian_zhadan_chuxian", "biaoqian_zhadan_fei", "biaoqian_zhadan_jizhong",
     "sound_img_zhadan"},
    {"hw_mfbq_xiaotou_zong_ren", "biaoqian_xiaotou_chuxian", "biaoqian_xiaotou_qu", "biaoqian_xiaotou_mingzhong",
     "sound_img_xiaotou"},
    {"hw_mfbq_shuitong_zong", "biaoqian_shuitong_chuxian", "biaoqian_shuitong_fei",
     "biaoqian_shuitong_jizhong_shuitong", "sound_img_shuipen"},
    {"hw_mfbq_dianzan_zong", "biaoqian_zan_chuxian", "biaoqian_zan_fei", "biaoqian_zan_jizhong", "sound_img_amz"},
    {"hw_mfbq_qiubite_zong", "biaoqian_qiubite_chuxian", "biaoqian_qiubite_fei", "biaoqian_qiubite_jizhong",
     "sound_img_qbt"},
    {"fla_hddj_zuichun_zong", nullptr, nullptr, "biaoqian_hddj_qiwen", "sound_img_wen"},
    {"fla_hddj_pengbei_zong", nullptr, nullptr, "biaoqian_hddj_pengbei", "sound_img_pijiu"},
    {"fla_hddj_meigui_zong", nullptr, nullptr, "biaoqian_hddj_meigui", "sound_img_xianhua"},
    {"fla_hddj_jidan_zong", nullptr, nullptr, "biaoqian_hddj_jidan", "sound_img_jidan"},
}};

constexpr int flightLayer = 4;
constexpr Millis flightTime = 500ms;
constexpr Millis longestShow = 4s;

template <class Handle>
Handle place(const Node& table, const QString& name, Point point)
{
    const Handle node = table.add<Handle>(name);
    node.setZOrder(flightLayer);
    node.setPosition(point);
    return node;
}

// Moves and animates at the same time, then plays the landing once and calls back when that has
// ended. The captures are by value because this returns long before the flight is over.
void travel(const Animation& armature, const QString& flight, Point target, const QString& landing, Callback landed)
{
    armature.loop(flight);
    armature.run(sequence(moveTo(flightTime, target), call([=] { armature.playOnce(landing, landed); })));
}

void steal(const Node& table, const Prop& prop, Point from, Point to)
{
    // The loot lies at the target from the start and stays until the thief is home again.
    const auto loot = place<Animation>(table, "hw_mfbq_xiaotou_zong_yun", to);
    loot.playOnce("biaoqian_xiaotou_jinbidui");
    const auto burglar = place<Animation>(table, prop.armature, from);
    // The picture is mirrored for a flight to the right. It is set once and kept for the way back.
    burglar.setMirrored(from.x() < to.x());
    // Runs after the hit animation, so the thief leaves only when that has finished. Both nodes go
    // after the last animation at home, as no timer removes them.
    const auto goHome = [=] {
        travel(burglar, "biaoqian_xiaotou_hui", from, "biaoqian_xiaotou_zuihou", [=] {
            loot.remove();
            burglar.remove();
        });
    };
    burglar.playOnce(prop.start, [=] { travel(burglar, prop.flight, to, prop.hit, goHome); });
}

} // namespace

QString propIcon(int number)
{
    return QString("image/game_image_%1.png").arg(number);
}

void throwProp(const Node& table, SoundManager& sound, Point from, Point to, int number)
{
    // Must come before the lookup, since the number is used as an index.
    if (number < 1 || number > propCount)
        return;
    const Prop& prop = props[number - 1];
    sound.playSound(prop.sound);
    // Returns before the four-second timer is set, which could otherwise cut off the way back.
    if (number == thief)
        return steal(table, prop, from, to);

    const auto armature = place<Animation>(table, prop.armature, prop.start ? from : to);
    // Counts from the throw and not from the landing: an icon takes 200 ms to grow and 500 ms to
    // fly, which leaves 3.3 seconds for the hit animation.
    armature.run(sequence(delay(longestShow), removeSelf()));
    if (prop.start) {
        armature.setMirrored(number == cupid && from.x() < to.x());
        armature.playOnce(prop.start, [=] { travel(armature, prop.flight, to, prop.hit, {}); });
        return;
    }

    // Placed at the target already but kept out of sight until the icon arrives.
    armature.hide();
    const auto land = [=] {
        armature.show();
        armature.playOnce(prop.hit);
    };
    const auto icon = place<Picture>(table, propIcon(number), from);
    icon.setScale(0.2);
    // Grows at the thrower first, then moves and turns together. The egg makes four full turns,
    // 1440 degrees; the others do not turn. The animation is shown just before the icon removes
    // itself, so there is no empty moment between them.
    icon.run(sequence(scaleTo(200ms, 1), spawn(moveTo(flightTime, to), rotateBy(flightTime, number == egg ? 1440 : 0)),
                      call(land), removeSelf()));
}

void flyFriendMail(const Node& table, Point from, Point to)
{
    const auto mail = place<Picture>(table, "friend/game_friend_mail.png", from);
    mail.setName("friendMail");
    mail.run(sequence(moveTo(flightTime, to), removeSelf()));
}

} // namespace quorvel
