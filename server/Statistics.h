// What a player's hands at the tables have come to: the records that a profile shows, kept with the account.
#pragma once

#include "server/Player.h"
#include "wire/Card.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace quorvel::server {

enum class HandGame { ThreeCard, Holdem, Other };

// The cards a player held, with a strength that compares them: greater is better, compared item by item.
struct ShownHand {
    std::vector<Card> cards;
    std::vector<int> strength;
};

// One hand that was dealt to the player and has been settled.
struct HandOutcome {
    HandGame game = HandGame::Other;
    // What the hand paid minus what it cost.
    Chips net = 0;
    // What the player holds now, the chips on the table included.
    Chips balance = 0;
    // Only for a hand whose cards were seen to the end.
    std::optional<ShownHand> hand;
};

struct HandRecords {
    Chips weekWin = 0;
    Chips roundWinMax = 0;
    Chips maxChips = 0;
    // Card bytes, 3 or 5; empty until such a hand has been shown.
    std::vector<Card> maxCards;
    std::vector<Card> texasMaxCards;
};

void addToRecords(Player& player, const HandOutcome& outcome, const QDateTime& now);
// Raises the largest balance to what the player holds now, however the chips came: a fee never lowers it.
void noteBalance(Player& player);
HandRecords recordsOf(const Player& player, const QDateTime& now);
// The net winnings since Monday. A bot's are made up from its id, so that they hold still between asks.
Chips weeklyWinnings(const Player& player, const QDateTime& now);
// Whole percent of the hands played that were won, as the profile shows it: "37%".
QString winPercent(const Player& player);

} // namespace quorvel::server
