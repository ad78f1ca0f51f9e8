/*
 * Adds the exchange of a card to the three-card scene it derives from. On the own turn a button
 * opens a panel with the three own cards, a tap sends the chosen position, and the server's answer
 * flies the old card to a row on the table and brings in a new one. The price comes with the room
 * configuration and the hand type with the own cards, so both must have arrived before the button
 * and the recommendation can be right.
 */
#include "games/zjh/GameScene.h"

#include "services/Services.h"

namespace quorvel::zjh {

namespace {

constexpr QPointF OldChangePoint{770, 492};
constexpr double rowStep = 30;
constexpr double rowScale = 0.4;
// A flush or better is not worth breaking.
constexpr HandType bestWorthExchanging = 4;

} // namespace

GameScene::GameScene(Services& services)
    : GameScene_jindian(services, Variant::Exchange), m_button(layout().find("Button_change")),
      m_panel(layout().find("Panel_ChangeCard"))
{
    // Above the pot's chips and the cards on the table.
    m_panel.setZOrder(12);
    // Button and panel take turns: opening hides the one and shows the other, and closing does the
    // reverse through ShowChangeButton, which checks again that the offer still holds.
    const auto open = [this] {
        m_button.hide();
        ShowChangeData(true);
    };
    services.ui.onClick(m_button, open);
    m_button.find("Panel_change").onTap(open);
    services.ui.onClick(m_panel.find("Button_ChangeClose"), [this] {
        ShowChangeData(false);
        ShowChangeButton(true);
    });
    for (int k = 1; k <= CARD_COUNT_NORMAL; ++k) {
        const Node slot = m_panel.find(QString("Image_card_%1").arg(k));
        slot.setTag(k);
        // Slots are named from 1 and the request counts from 0, so slot 1 sends 0.
        slot.onTap([this, k] { SendRemandCard(k - 1); });
    }
}

void GameScene::ShowChangeButton(bool show)
{
    // Hidden first, so that each early return below leaves no stale button behind.
    m_button.hide();
    const PlayerInfo* self = table().seatId ? table().roster.at(table().seatId) : nullptr;
    // Sight must be exactly Seen: a blind player has no known cards to choose from, and one who
    // has already exchanged is not offered it again.
    if (!show || !table().isOwnTurn() || !self || self->isLose != Loss::None || self->isSee != Sight::Seen)
        return;
    m_button.find<Label>("Label_num")
        .setText(services().texts("zjh_change_pai", services().formats.getStringGold(m_changemoney, 1)));
    m_button.show();
}

void GameScene::ShowChangeData(bool show) const
{
    m_panel.setVisible(show);
}

void GameScene::setChangeData(const Hand& cards) const
{
    for (int k = 1; k <= CARD_COUNT_NORMAL; ++k) {
        const Node slot = m_panel.find(QString("Image_card_%1").arg(k));
        // Removes the face of an earlier fill, or the new card would be stacked on it.
        slot.findIfAny("face").remove();
        const CardSprite face = slot.add<CardSprite>(cards[k - 1]);
        face.setName("face");
        face.setPosition(slot.centre());
        face.setZOrder(-1);
        // Each fill clears the old recommendation, so onSocketRemandCards has to run after this
        // method, not before.
        slot.find("Image_tuijian").hide();
    }
}

void GameScene::onSocketRemandCards(int index)
{
    if (index < 1 || index > CARD_COUNT_NORMAL)
        return;
    // Relies on selfType being set already. Type 4 still gets the recommendation, type 5 does not.
    m_panel.find(QString("Image_card_%1/Image_tuijian").arg(index)).setVisible(selfType <= bestWorthExchanging);
}

void GameScene::onOwnCards(const ShownHand& hand)
{
    // Without cards both the panel and selfType keep what they had.
    if (!hand.cards)
        return;
    setChangeData(*hand.cards);
    selfType = hand.type;
}

void GameScene::openCardCallback(int index)
{
    // Waits for the third card, so the offer does not appear while the hand is still being turned
    // over.
    if (index == CARD_COUNT_NORMAL)
        ShowChangeButton(true);
}

void GameScene::offerOwnTurn()
{
    ShowChangeButton(true);
    GameScene_jindian::offerOwnTurn();
}

void GameScene::withdrawOwnTurn()
{
    ShowChangeButton(false);
    ShowChangeData(false);
}

Point GameScene::nextRowPlace() const
{
    // The place follows from the number of cards in the row: the first lies at x 770, the third at
    // 770 + 2 * 30 = 830.
    return OldChangePoint + Point(rowStep * std::ssize(OldChangeCardList), 0);
}

void GameScene::addToRow(Card card)
{
    if (OldChangeCardList.size() >= mostExchangedCards)
        return;
    const CardSprite face = layout().add<CardSprite>(card);
    face.setZOrder(3);
    face.setScale(rowScale);
    // Must come before the push below, which moves the next place one step to the right.
    face.setPosition(nextRowPlace());
    OldChangeCardList.push_back(face);
}

void GameScene::onSocketChangeCardsSuccess(const Exchange& exchange)
{
    // The bar stays disabled while the cards fly, so each way out of this method, the last
    // callback included, has to enable it again.
    bar().setBtnEnable(false);
    const std::optional<Seat> seat = exchange.seatid;
    const PlayerInfo* exchanger = table().roster.at(seat);
    if (exchanger) {
        const int view = table().viewOf(*seat);
        seats().KanPaiVisivle(view, true, Badge::Exchanged);
        seatAt(view)->StopTimeAction();
        seatAt(view)->updateTime();
    }
    // The total is updated even if the exchanger has left; only the parts that need a seat are
    // skipped.
    state().betTotal = exchange.bettotal;
    bar().UpdateText();
    if (exchanger) {
        seating().UpdateUserMoney(*seat, exchange.money);
        pot().XiaZhuAnimation(TableCfg::HEAD_ICON_POS[table().viewOf(*seat)],
                              {{table().stakes.convertToJettonType(3), exchange.costmoney}});
    }
    const bool own = exchange.uid == table().uid;
    if (own) {
        m_button.hide();
        ShowChangeData(false);
    }
    if (!exchanger || !exchange.changeCard) {
        bar().setBtnEnable(true);
        return;
    }
    const int view = table().viewOf(*seat);
    const int position = *exchange.changeCard;
    // Own cards lie face up and the others' lie as backs, so the sprite is taken from the matching
    // set.
    const CardSprite given =
        own && table().isOwnView(view) ? cards().faces(view)[position] : cards().backs(view)[position];
    if (!given) {
        bar().setBtnEnable(true);
        return;
    }
    // Read before the flight, which changes both; the new card takes over this place and size.
    const Point place = given.position();
    const double scale = given.scale();
    const Point rowPlace = nextRowPlace();
    given.run(sequence(spawn(rotateBy(500ms, 360), moveTo(500ms, rowPlace), scaleTo(500ms, rowScale)),
                       call([this, given, exchange, own, view, position, place, scale, seat] {
                           given.remove();
                           addToRow(exchange.oldcard);
                           // Asked again after the half second of flight, as the view need not be
                           // the own one any longer.
                           const bool showsFace = own && table().isOwnView(view);
                           const CardSprite fresh =
                               createCard(tableCards().layer(), showsFace ? exchange.card : Card());
                           // Keeps the overlap of the hand: positions 0 to 2 get the orders 1 to
                           // 3.
                           fresh.setZOrder(position + 1);
                           fresh.setScale(scale);
                           fresh.setPosition(TableCfg::dealOrigin);
                           tableCards().replace(view, position, fresh, showsFace);
                           // From here on ShowChangeButton refuses this player another exchange.
                           if (PlayerInfo* player = state().roster.at(seat))
                               player->isSee = Sight::Exchanged;
                           fresh.run(sequence(moveTo(500ms, place), call([this, showsFace, exchange] {
                                                  if (showsFace)
                                                      tableCards().types().GetCardType(exchange.cardtype, false);
                                                  bar().setBtnEnable(true);
                                              })));
                       })));
}

void GameScene::setRoomConfigSpecial(const Snapshot& room)
{
    // The price is base times cost, 100 * 5 = 500 for example, so the stakes must be set before
    // this runs.
    m_changemoney = saturatedProduct(table().stakes.base, room.changecost);
    for (const Card card : room.changecardlist)
        addToRow(card);
}

void GameScene::clearSpecialCard()
{
    // The list is emptied as the sprites are taken out, so the next card starts again at the first
    // place.
    for (const CardSprite& card : std::exchange(OldChangeCardList, {}))
        card.remove();
}

void GameScene::onRejoined(const Snapshot& room)
{
    const PlayerInfo* self = table().getSelfInfo();
    if (!self || !self->seatId || !self->isPlay || self->isSee == Sight::Blind)
        return;
    // The panel is filled only from an own hand that is there.
    if (self->isSee == Sight::Seen && room.hand.cards)
        setChangeData(*room.hand.cards);
    // Set before the recommendation below, which depends on it.
    selfType = room.hand.type;
    if (room.remandCard && room.hand.cards)
        onSocketRemandCards(*room.remandCard + 1);
    if (table().isOwnTurn())
        ShowChangeButton(true);
}

} // namespace quorvel::zjh
