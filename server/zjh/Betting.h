// One hand of the three-card game, from the deal to its winners: whose turn it is, what is legal and what it costs.
// It knows no time, no message and no account; the table takes the chips that each move says it costs.
#pragma once

#include "server/Deck.h"
#include "server/zjh/HandValue.h"
#include "wire/PrivateConfigEnums.pb.h"

#include <map>
#include <optional>
#include <vector>

namespace quorvel::server::zjh {

constexpr int seatCount = 5;
constexpr int noSeat = -1;
constexpr int allInMultiple = 255;

enum class Variant { Classic = 1, Exchange = 2, Wild = 3 };

struct Rules {
    Variant variant = Variant::Classic;
    Chips base = 1000;
    std::array<int, 4> addmultiple{3, 5, 8, 10};
    int maxround = 8;
    int menpairound = 1;
    int bipairound = 2;
    // In bases.
    int changecost = 2;
};

// The numbers are those of `isSee` and `isLose` on the wire.
enum class Sight { Blind, Seen, Exchanged };
enum class Loss { None, Folded, Beaten };

struct Contestant {
    Hand cards;
    Chips betTotal = 0;
    Sight sight = Sight::Blind;
    Loss loss = Loss::None;
};

using ErrorCode = PrivateConfig_pb::JINHUAERRCODE;

// What a bet or a compare came to.
struct Play {
    Chips stake = 0;
    // Those whom the player's cards were held against, each with whether he beat them. Empty for a plain bet.
    std::vector<std::pair<int, bool>> results;
};

class Betting {
public:
    using PurseOf = std::function<Chips(int seat)>;

    // Three cards off the deck for each seat in ascending order, then the wild card. The antes are in.
    Betting(Rules rules, const std::vector<int>& seats, int dealer, Deck deck, PurseOf purseOf);

    const Rules& rules() const { return m_rules; }
    const Contestant* contestant(int seat) const;
    HandValue valueAt(int seat) const { return valueOf(m_contestants.at(seat).cards, m_wildCard); }
    std::vector<int> seatsInHand() const;
    // `noSeat` once the hand is decided.
    int turn() const { return m_turn; }
    int round() const { return m_round; }
    int multiple() const { return m_multiple; }
    Chips pot() const { return m_pot; }
    Card wildCard() const { return m_wildCard; }
    const std::vector<Card>& exchangedCards() const { return m_exchanged; }
    bool anyCompared() const { return m_anyCompared; }
    bool ranAllRounds() const { return m_ranAllRounds; }
    // All-in is for the last two.
    bool allowsAllIn() const { return m_turn != noSeat && seatsInHand().size() == 2; }
    bool facesAllIn() const { return m_multiple == allInMultiple; }
    Chips costAt(int seat, int multiple) const;
    Chips exchangeCost() const { return m_rules.base * m_rules.changecost; }

    std::optional<ErrorCode> refusesBet(int seat, Chips amount, int multiple) const;
    std::optional<ErrorCode> refusesFold(int seat) const;
    std::optional<ErrorCode> refusesSee(int seat) const;
    std::optional<ErrorCode> refusesCompare(int seat, int target) const;
    std::optional<ErrorCode> refusesExchange(int seat, int position) const;

    // Each of these takes a move that was not refused.
    Play bet(int seat, int multiple);
    void fold(int seat);
    // Forgets a player who is out and gives up his seat; what he staked stays in the pot.
    void withdraw(int seat) { m_contestants.erase(seat); }
    void see(int seat);
    Play compare(int seat, int target);
    // Gives the card that was put away.
    Card exchange(int seat, int position);

    // The pot by seat, once the hand is decided. Equal hands share it; the first seat gets an odd chip.
    std::map<int, Chips> payouts() const;

private:
    bool isInHand(int seat) const;
    int nextInHand(int seat) const;
    Chips pay(int seat, Chips stake);
    Play compareWithAll(int seat, Chips stake);
    void passTurn();

    Rules m_rules;
    PurseOf m_purseOf;
    Deck m_deck;
    std::map<int, Contestant> m_contestants;
    std::vector<Card> m_exchanged;
    Card m_wildCard;
    int m_firstSeat = noSeat;
    int m_turn = noSeat;
    int m_round = 1;
    int m_multiple = 1;
    Chips m_pot = 0;
    Chips m_allInStake = 0;
    bool m_blindAllIn = false;
    bool m_anyCompared = false;
    bool m_ranAllRounds = false;
};

} // namespace quorvel::server::zjh
