/*
 * Keeps a set number of bots at one table and has them sit, bet, bank and chat at random moments
 * through the same Dealer calls that serve players' packets, so the same refusals apply. The
 * dealer calls gather once, then betweenHands when a hand is being prepared and bet when betting
 * opens. Those two put their deeds on the dealer's clock under the phase owner passed in, so a
 * deed not yet done lapses with its phase.
 */
#include "server/hundreds/Crowd.h"

#include "server/hundreds/Dealer.h"

namespace quorvel::server::hundreds {

namespace {

constexpr std::array<std::pair<Chips, Chips>, 4> fortunes{
    {{100'000, 1'000'000}, {300'000, 3'000'000}, {1'000'000, 15'000'000}, {15'000'000, 80'000'000}}};
constexpr Chips tooPoorToStay = 30'000;
constexpr Chips richEnoughToBank = 15'000'000;
// Bots sit down only while at least three seats are free, so their sitting leaves two open.
constexpr size_t seatsLeftFree = 2;
// The share of the banker's cover, and of each plot's limit, that is left to people.
constexpr Chips reservedPercent = 30;
constexpr int phraseCount = 9;
constexpr int faceCount = 18;

} // namespace

void Crowd::gather()
{
    while (std::ssize(m_bots) < m_size)
        bringBot();
    // The free seats are asked for again on each turn, since each bot that sits takes one away.
    for (Player* bot : m_bots) {
        if (const auto seats = m_dealer.freeSeats(); seats.size() > seatsLeftFree)
            m_dealer.sit(*bot, random().pick(seats));
    }
}

void Crowd::betweenHands(Owner phase)
{
    if (m_bots.empty())
        return;
    // Walks a copy, because the body erases from m_bots and bringBot appends to it.
    for (Player* bot : std::vector(m_bots)) {
        // A poor banker is spared here. Dealer::changeBanker has to end the banking first, and the
        // bot is looked at again before the next hand.
        if (bot->money() < tooPoorToStay && bot != m_dealer.banker()) {
            std::erase(m_bots, bot);
            m_dealer.dismiss(*bot);
            bringBot();
        }
    }
    m_dealer.clock().after(phase, random().between(1s, 4s), [this] { changeSeats(); });
    if (random().chance(6)) {
        m_dealer.clock().after(phase, random().between(1s, 2s), [this] {
            if (Player& bot = anyBot(); bot.money() >= richEnoughToBank)
                m_dealer.giveRedPacket(bot);
        });
    }
}

void Crowd::bet(Owner phase)
{
    if (m_bots.empty())
        return;
    // Deeds wait out the banner and end a second before the phase does, so that none arrives after
    // betting has closed.
    const auto sometime = [&](Callback deed) {
        m_dealer.clock().after(phase, terms::bannerTime + random().between(200ms, terms::bettingTime - 1s), deed);
    };
    for (Player* bot : m_bots) {
        if (bot == m_dealer.banker() || random().chance(25))
            continue;
        const int favourite = random().between(0, plotCount - 1);
        for (int chips = random().between(2, 9); chips > 0; --chips) {
            // The second draw can hit the favourite again, so its real share is higher than the 70
            // in the test.
            const int plot = random().chance(70) ? favourite : random().between(0, plotCount - 1);
            sometime([this, bot, plot] { placeChip(*bot, plot); });
        }
    }
    sometime([this] { considerTheBank(); });
    if (random().chance(60))
        sometime([this] { chat(); });
}

void Crowd::bringBot()
{
    const auto& [least, most] = random().pick(fortunes);
    m_bots.push_back(&m_dealer.addBot(least, most));
}

void Crowd::changeSeats()
{
    Player& bot = anyBot();
    // seatOf gives 0 for the banker, who therefore goes on to sit and is refused there.
    if (const auto seats = m_dealer.freeSeats(); m_dealer.seatOf(bot) > 0)
        m_dealer.stand(bot);
    else if (seats.size() > seatsLeftFree)
        m_dealer.sit(bot, random().pick(seats));
}

void Crowd::considerTheBank()
{
    Player* banker = m_dealer.banker();
    const bool waiting = !m_dealer.bankQueue().empty();
    // Withdrawing only marks the banker as resigned; the bank passes on at the next changeBanker.
    // Bots apply only while nobody is waiting, so they don't lengthen the queue ahead of people.
    if (banker && banker->isBot && random().chance(waiting ? 60 : 30))
        m_dealer.withdrawFromBank(*banker);
    else if (Player& bot = anyBot(); !waiting && &bot != banker && bot.money() >= richEnoughToBank)
        m_dealer.applyForBank(bot);
}

void Crowd::chat()
{
    Player& bot = anyBot();
    const bool speaks = random().chance(60);
    m_dealer.say(bot, speaks ? ChatKind::Phrase : ChatKind::Face,
                 random().between(1, speaks ? phraseCount : faceCount));
}

// Mostly small chips, and smaller ones still against a banker who covers little.
void Crowd::placeChip(Player& bot, int plot)
{
    const Book& book = m_dealer.book();
    // With a cover of 4,000,000, bots stop once 1,200,000 of it is all that is left, and a single
    // chip is capped at 100,000, which the list below turns into 50,000.
    const Chips cover = m_dealer.bankerMoney() / highestMultiple;
    const Chips room = std::min(book.coverLeft(m_dealer.bankerMoney()) - cover * reservedPercent / 100,
                                terms::plotLimit * (100 - reservedPercent) / 100 - book.totals()[plot]);
    const ChipSet& chips = book.chipSet(bot);
    // Buttons 0 and 1 are each listed four times in eleven, 2 twice and 3 once. The fifth chip is
    // not listed.
    constexpr std::array weightedButtons{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3};
    const Chips wanted = std::min({chips[random().pick(weightedButtons)], cover / 40, room});

    // Runs from large to small, so the first chip that fits is the largest. If wanted is under
    // 100, or negative because the room is used up, no bet is made.
    for (const Chips chip : {1'000'000, 200'000, 50'000, 10'000, 5'000, 1'000, 500, 100}) {
        if (chip <= wanted)
            return m_dealer.bet(bot, plot, chip);
    }
}

// Needs at least one bot. The deeds that call it are scheduled only after a check that m_bots is
// not empty.
Player& Crowd::anyBot() const
{
    return *random().pick(m_bots);
}

Random& Crowd::random() const
{
    return m_dealer.random();
}

} // namespace quorvel::server::hundreds
