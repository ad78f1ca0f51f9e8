// Everybody the server knows, people and bots, and the only place where chips move.
#pragma once

#include "base/Clock.h"
#include "server/Player.h"
#include "server/Random.h"

#include <map>
#include <vector>

namespace quorvel::server {

class Accounts : public Lifetime {
public:
    static constexpr Chips startingChips = 1'000'000;

    // People's accounts are kept in the file, if one is named. Head pictures lie under `faceBase`.
    Accounts(Clock& clock, QString file, QString faceBase, quint64 seed);
    ~Accounts();

    Player* find(Uid uid) const;
    // In the order of their ids.
    const std::vector<Player*>& people() const { return m_people; }
    const std::vector<Player*>& bots() const { return m_bots; }
    // The people, then the bots.
    std::vector<Player*> everybody() const;

    Player& open(const QByteArray& identity, int loginType);
    // A bot that sits at no table, with chips within the range; the house makes up or takes the difference.
    Player& idleBot(Chips least, Chips most);

    // False, and nothing moves, for a negative amount or one that `from` does not hold. The house can always pay.
    // A person whose balance changes is told so by a hall broadcast.
    bool transfer(Purse& from, Purse& to, Chips amount);
    void grant(Player& player, Chips amount) { transfer(m_house, player, amount); }
    bool charge(Player& player, Chips amount) { return transfer(player, m_house, amount); }
    void setMoney(Player& player, Chips money);
    // Every chip came from here, so the house, the players and the tables together always hold 0.
    Purse& house() { return m_house; }

    // Call after changing a person's account in any other way than by a transfer.
    void saveSoon();

private:
    Player& add(Uid uid, bool isBot);
    Player& addBot();
    void load();
    void save();

    Clock& m_clock;
    QString m_file;
    QString m_faceBase;
    Random m_random;
    Purse m_house;
    std::map<Uid, Player> m_players;
    std::vector<Player*> m_people;
    std::vector<Player*> m_bots;
    Timer m_saving;
};

} // namespace quorvel::server
