#include "games/zjh/GameScene_laizi.h"

#include "services/Services.h"

namespace quorvel::zjh {

namespace {

constexpr QPointF revealAt{640, 340};
constexpr QPointF fireAt{640, 285};
constexpr QPointF parkedAt{730, 670};
constexpr double parkedScale = 0.5;

} // namespace

void GameScene_laizi::showLaizi(Card card)
{
    if (card.isBack())
        return;
    JokerCard = card;
    const Animation announcement = layout().add<Animation>("fla_haiwai_laizipai_chuxian_xin");
    announcement.setZOrder(3);
    announcement.setPosition(revealAt);
    announcement.playOnceAndRemove("biaoqian_laizipai_paichuxian");
    m_reveal.push_back(announcement);
    services().sound.playSound("sound_laiziCrad1");
    layout().after(400ms, [this] {
        // A clearing within the wait forgets the card, and there is nothing to reveal.
        if (!JokerCard.isBack())
            JokerAnimation();
    });
}

void GameScene_laizi::JokerAnimation()
{
    const Node table = layout();
    const CardSprite still = createCard(table, JokerCard);
    still.setZOrder(5);
    still.setPosition(revealAt);

    // The card fills from the bottom upwards: a clipping node that grows, with the card standing still inside.
    JokerCardSprite.remove();
    const Size size = CardSprite::bigSize;
    const Node filling = table.add<Node>();
    filling.setName("JokerCardSprite");
    filling.setZOrder(5);
    filling.setAnchor(anchor::bottom);
    filling.setPosition(revealAt - Point(0, size.height() / 2));
    filling.setSize({size.width(), 0});
    filling.setClipping(true);
    const CardSprite face = createCard(filling, JokerCard);
    face.setPosition(size.width() / 2, size.height() / 2);
    JokerCardSprite = filling;

    const Animation fire = table.add<Animation>("fla_haiwai_laizipai_huo_xunhuan");
    fire.setZOrder(5);
    fire.setPosition(fireAt);
    fire.hide();
    const Animation upper = table.add<Animation>("fla_haiwai_laizipai_shangceng");
    upper.setZOrder(5);
    upper.setPosition(revealAt);
    upper.playOnce("biaoqian_laizipai_shangceng");
    const Animation lower = table.add<Animation>("fla_haiwai_laizipai_xiaceng");
    lower.setZOrder(4);
    lower.setPosition(revealAt);
    lower.playOnce("biaoqian_laizipai_xiaceng");
    m_reveal.insert(m_reveal.end(), {still, fire, upper, lower});

    filling.run(sequence(
        delay(300ms), call([this, fire] {
            fire.show();
            fire.loop("biaoqian_huo_xunhuan");
            fire.run(moveBy(500ms, {0, 165}));
            services().sound.playSound("sound_laiziCrad2");
        }),
        tween(500ms,
              [filling, size](double part) {
                  filling.setSize({size.width(), size.height() * part});
              }),
        call([still, fire] {
            still.remove();
            fire.remove();
        }),
        delay(1200ms),
        spawn(moveTo(200ms, parkedAt - Point(0, size.height() * parkedScale / 2)), scaleTo(200ms, parkedScale)),
        call([this, upper, lower] {
            if (!JokerCardSprite)
                return;
            services().sound.playSound("sound_laiziCrad3");
            upper.remove();
            lower.remove();
            if (!GameScene_jindian::table().isZhan())
                bar().KaiPaiBtnStutas(true);
            if (GameScene_jindian::table().isOwnTurn())
                offerOwnTurn();
            else
                bar().OtherBtnStutas();
            seats().startTurnRing(GameScene_jindian::table().curPlayerId);
        })));
}

void GameScene_laizi::park(Card card)
{
    JokerCardSprite.remove();
    const CardSprite parked = createCard(layout(), card);
    parked.setZOrder(5);
    parked.setPosition(parkedAt);
    parked.setScale(parkedScale);
    JokerCardSprite = parked;
}

void GameScene_laizi::setRoomConfigSpecial(const Snapshot& room)
{
    if (room.jokercard.isBack())
        return;
    JokerCard = room.jokercard;
    park(JokerCard);
}

void GameScene_laizi::clearSpecialCard()
{
    JokerCardSprite.remove();
    JokerCardSprite = {};
    JokerCard = {};
    for (const Node& piece : std::exchange(m_reveal, {}))
        piece.remove();
}

} // namespace quorvel::zjh
