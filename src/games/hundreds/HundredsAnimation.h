// The motions of the Hundreds table. Each starts on the node that it is given; any callback may be empty.
#pragma once

#include "table/CardSprite.h"

namespace quorvel {
struct CoreServices;
class SoundManager;
} // namespace quorvel

namespace quorvel::hundreds::HundredsAnimation {

void Betting(const Node& chip, Point target);
// Blinks until the node's actions are stopped.
void BetGuang(const Node& light);
void Scale(const Node& label);
void DelayFunc(const Node& node, Millis time, Callback callback, int tag = 0);

// A card that is not a back turns face up when it has landed.
void SendCard(SoundManager& sound, const CardSprite& card, Point target, Millis wait, Card face, Callback done = {});

struct RevealMoments {
    Callback typeShown;
    Callback multipleShown;
    Callback amountShown;
    Callback turnStarts;
};
// From the start of a card's reveal to its amount moment: the slides, the turn, the multiple's and the amount's waits.
extern const Millis amountAfterReveal;
// Slides onto the first card of its hand, turns, and slides back. `index` counts from 0.
void SeeCard(Millis wait, const CardSprite& card, int index, Card face, const RevealMoments& moments = {});

// The banners remove themselves.
Node BetStart(CoreServices& core, const Node& parent, Callback done);
Node BetEnd(CoreServices& core, const Node& parent, Callback done);
Node Passkill(CoreServices& core, const Node& parent, Callback done);
Node PassPay(CoreServices& core, const Node& parent, Callback done);

// The chip is removed on arrival.
void ChipsToBank(const Node& chip, Point target, Millis wait = 0ms);
// The chip shows when it leaves, and stays.
void ChipsToUser(const Node& chip, Point target, Millis wait);

// These three remove the label after the callback.
void PoltText(const Node& label, Point target, Callback done);
void PoltTotalText(const Node& label, Point target, Callback done);
void CaiPoolText(const Node& label, Callback done);

} // namespace quorvel::hundreds::HundredsAnimation
