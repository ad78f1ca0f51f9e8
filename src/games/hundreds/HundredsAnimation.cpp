/*
 * Builds each motion of the table as a sequence of actions and starts it on the node it is given.
 * Callbacks are actions within those sequences, so a caller can chain the next effect to an exact
 * moment, such as a card's turn or a label's arrival. The four banners share one helper that plays
 * the art and its sound together.
 */
#include "games/hundreds/HundredsAnimation.h"

#include "core/CoreServices.h"
#include "games/hundreds/TableCfg.h"
#include "stage/Animation.h"

namespace quorvel::hundreds::HundredsAnimation {

using namespace TableCfg::GameEndSeeCardTime;

namespace {

// Shared by dealing and revealing, and part of amountAfterReveal.
constexpr Millis turnTime = 200ms;
// A revealed card's slide onto the first card of its hand, and back.
constexpr Millis slideTime = 300ms;
constexpr Point betsBannerPoint{640, 380};

struct Banner {
    const char* armature;
    const char* movement;
};

Node playBanner(CoreServices& core, const Node& parent, Banner art, Point position, const QString& sound, Callback done)
{
    const auto banner = parent.add<Animation>(art.armature);
    banner.setPosition(position);
    banner.setZOrder(TableCfg::AnimationZorder);
    banner.playOnceAndRemove(art.movement, std::move(done));
    core.sound.playSound(sound);
    return banner;
}

// Every language other than English gets the first art.
Banner byLanguage(const CoreServices& core, Banner thai, Banner english)
{
    return core.config.language == Language::English ? english : thai;
}

Action hopTo(Point target)
{
    return jumpTo(500ms, target, 30);
}

} // namespace

void Betting(const Node& chip, Point target)
{
    chip.run(ease(QEasingCurve::InOutSine, moveTo(200ms, target)));
}

void BetGuang(const Node& light)
{
    // One blink takes a second, and the loop has no end of its own.
    light.run(repeatForever(sequence(fadeIn(500ms), fadeOut(500ms))));
}

void Scale(const Node& label)
{
    // Starts from a fixed scale, so a label that is pulsed again does not grow from pulse to
    // pulse.
    label.setScale(0.8);
    label.run(sequence(scaleTo(200ms, 1.2), scaleTo(100ms, 1)));
}

void DelayFunc(const Node& node, Millis time, Callback callback, int tag)
{
    // The wait is an action of the node, so stopping the node's actions also drops the callback.
    node.run(sequence(delay(time), call(std::move(callback))), tag);
}

void SendCard(SoundManager& sound, const CardSprite& card, Point target, Millis wait, Card face, Callback done)
{
    // The sound manager is captured by reference and used after the wait, so it must outlive the
    // action. With a wait of 100 ms the card lands at 300 ms; a back then calls done, while a face
    // turns first and calls it at 500 ms. The zero delay merely fills the turn's place.
    card.run(sequence(delay(wait), call([&sound] { sound.playSound("bairen/sound_fapai"); }), appear(),
                      moveTo(200ms, target), face.isBack() ? delay(0ms) : card.flipTo(face, turnTime),
                      call(std::move(done))));
}

// Slides and turn take 2 * 300 + 200 = 800 ms, and the two waits are added. The sum mirrors the
// sequence in SeeCard without its initial wait, so both must change together.
const Millis amountAfterReveal = 2 * slideTime + turnTime + ShowMultipleTime + ShowNumbersTime;

void SeeCard(Millis wait, const CardSprite& card, int index, Card face, const RevealMoments& moments)
{
    // Index 2 slides two card widths left and back again. Index 0 stays in place but still spends
    // the slide time, so the cards of a hand with equal waits turn together.
    const Point fan(index * TableCfg::CardWidth, 0);
    card.run(sequence(delay(wait), moveBy(slideTime, -fan), call(moments.turnStarts), card.flipTo(face, turnTime),
                      moveBy(slideTime, fan), call(moments.typeShown), delay(ShowMultipleTime),
                      call(moments.multipleShown), delay(ShowNumbersTime), call(moments.amountShown)));
}

Node BetStart(CoreServices& core, const Node& parent, Callback done)
{
    // The language changes only the art; the sound is the same.
    const Banner art = byLanguage(core, {"bec_qxf_zong", "biaoqian_bec_qxz"}, {"hw_yub_qxf", "biaoqian_yy_qxz"});
    return playBanner(core, parent, art, betsBannerPoint, "bairen/sound_qinxiafen", std::move(done));
}

Node BetEnd(CoreServices& core, const Node& parent, Callback done)
{
    const Banner art = byLanguage(core, {"brc_mdls_zong", "biaoqian_bec_mdls"}, {"hw_yub_mdls", "biaoqian_yy_mdls"});
    return playBanner(core, parent, art, betsBannerPoint, "bairen/sound_mdls", std::move(done));
}

Node Passkill(CoreServices& core, const Node& parent, Callback done)
{
    return playBanner(core, parent, {"fla_hw_tongsha", "biaoqian_tongsha"}, designCentre, "bairen/sound_tongsha",
                      std::move(done));
}

Node PassPay(CoreServices& core, const Node& parent, Callback done)
{
    return playBanner(core, parent, {"hw_tongpei", "biaoqian_zjtp"}, designCentre, "bairen/sound_tongpei",
                      std::move(done));
}

void ChipsToBank(const Node& chip, Point target, Millis wait)
{
    chip.run(sequence(delay(wait), hopTo(target), removeSelf()));
}

void ChipsToUser(const Node& chip, Point target, Millis wait)
{
    chip.run(sequence(delay(wait), appear(), hopTo(target)));
}

void PoltText(const Node& label, Point target, Callback done)
{
    // Moves and shrinks at the same time. The callback comes before the removal, while the label
    // still exists.
    label.run(sequence(spawn(moveTo(ResultNumberTime, target), scaleTo(ResultNumberTime, 0.3)), call(std::move(done)),
                       removeSelf()));
}

void PoltTotalText(const Node& label, Point target, Callback done)
{
    // The delay holds the total still before it rises.
    label.run(sequence(delay(ResultNumberDaley), moveTo(ResultTotalTime, target), call(std::move(done)), removeSelf()));
}

void CaiPoolText(const Node& label, Callback done)
{
    label.run(sequence(moveTo(500ms, TableCfg::SelfGoldPoolPoint), call(std::move(done)), removeSelf()));
}

} // namespace quorvel::hundreds::HundredsAnimation
