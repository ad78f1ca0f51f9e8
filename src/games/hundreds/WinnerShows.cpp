/*
 * Builds two timed shows from shared parts. openShow() lays down the layer and the turning rays
 * and starts the closing timer; the animations, the winner's card and the amount then go on top.
 * The pieces run side by side on their own delays, so their times have to fit within the length
 * passed to openShow().
 */
#include "games/hundreds/WinnerShows.h"

#include "games/hundreds/Portrait.h"
#include "stage/Action.h"
#include "stage/Animation.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

namespace {

// The pieces of a show lie in the order in which they are added.
Node openShow(const Node& host, const QString& name, Point raysCentre, Millis length, const Callback& ended)
{
    const Node show = host.addLayout("GameBgLayer");
    show.setName(name);
    const Picture rays = show.add<Picture>("polt/Game_bairen_polt10.png");
    rays.setPosition(raysCentre);
    rays.setTint(host.stage()->gallery().color("amount"));
    rays.run(repeatForever(rotateBy(1s, 60)));
    // The length counts from the opening, not from the end of the last piece. The show is removed
    // before ended() runs, so a callback that opens something new finds this one gone.
    show.after(length, [show, ended] {
        show.remove();
        ended();
    });
    return show;
}

void addAnimation(const Node& show, const QString& armature, const QString& movement, Point position)
{
    const auto animation = show.add<Animation>(armature);
    animation.setPosition(position);
    animation.playOnce(movement);
}

Node addCard(UiServices& services, const Node& show, const QString& layout, Point position, const Winner& winner)
{
    const Node card = show.addLayout(layout);
    card.setPosition(position);
    showPortrait(services, card, winner.uid, winner.fid, winner.nickName);
    return card;
}

void popAmount(const Node& card, const QString& text, double firstScale, const Action& settling)
{
    // The text waits hidden for 500 ms, then appears at firstScale, and `settling` brings it to
    // its final size.
    const auto amount = card.find<Label>("txtWin");
    amount.setText(text);
    amount.setScale(firstScale);
    amount.hide();
    amount.run(sequence(delay(500ms), appear(), settling));
}

} // namespace

void showJackPot(UiServices& services, const Node& host, const Winner& winner, const Callback& ended)
{
    services.sound.playSound("bairen/sound_toujiang");
    const Node show = openShow(host, "jackpotShow", {640, 600}, 3400ms, ended);
    addAnimation(show, "hw_djc_shang", "biaoqian_djc_shang", {640, 520});
    const Node card = addCard(services, show, "PoltReward", {640, 320}, winner);
    // Shrinks past its final 0.7 to 0.6 and springs back, done at 500 + 200 + 100 = 800 ms.
    popAmount(card, services.formats.getStringIntToBairen(winner.win), 1.5,
              sequence(scaleTo(200ms, 0.6), scaleTo(100ms, 0.7)));

    constexpr Point drop{0, 30};
    const Node strip = card.find("strip");
    strip.find<Label>("txtPrize").setText(services.formats.number_format(winner.winColor));
    strip.hide();
    strip.setOpacity(0);
    // Starts 30 above its place in the layout and slides down into it, ending at 1000 + 400 = 1400
    // ms of the 3400.
    strip.setPosition(strip.position() + drop);
    strip.run(sequence(delay(1s), appear(), spawn(moveBy(400ms, -drop), fadeIn(400ms))));
}

void showBigWinPlayer(UiServices& services, const Node& host, const Winner& winner, const Callback& ended)
{
    services.sound.playSound("bairen/sound_dayinjia");
    const Node show = openShow(host, "bigWinShow", designCentre, 2900ms, ended);
    addAnimation(show, "hw_dyj_hou", "biaoqian_dyj_hou", {640, 420});
    addAnimation(show, "hw_dyj_qian", "biaoqian_dyj_qian", {650, 365});
    const Node card = addCard(services, show, "BigWinPlayer", {640, 430}, winner);
    // The card is full size at 300 ms, before its amount appears at 500; the amount overshoots to
    // 1.05 and rests at 900 ms of the 2900.
    card.setScale(0.1);
    card.run(scaleTo(300ms, 1));
    popAmount(card, services.formats.number_format(winner.win), 0.1, sequence(scaleTo(200ms, 1.05), scaleTo(200ms, 1)));
}

} // namespace quorvel::hundreds
