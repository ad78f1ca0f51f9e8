// The try on money's answers: every request that asks for money is carried out at once and answered late, after an
// older answer of its kind sent out of turn, and twice when the answer comes.
#include "Outside.h"

namespace quorvel::outside {
namespace {

// Within the game's patience, past its time-out, and past the time it keeps a place for a late answer.
constexpr std::array lateBy{4'000, 20'000, 40'000};
// A tap this long after the first still meets the control waiting: the game gives up only after 15 s.
constexpr std::array tapsAfter{0, 1'000, 5'000, 12'000};
constexpr qint64 stillWaiting = 14'000;
constexpr int rounds = 3;

} // namespace

// Called around the handling of each money request while the try runs. The server carries the request out now; its
// answer is caught as it leaves and sent later, twice.
void Outside::answerOutOfTurn(const Packet& packet, const Callback& handle)
{
    const QString action = server::queryOf(packet).action();
    const qint64 now = m_turns.clock.elapsed();
    std::vector<qint64>& waiting = m_turns.waiting[action];
    // The same request again while the player could not yet have been told what became of the first.
    if (std::ranges::any_of(waiting, [now](qint64 at) { return now - at < stillWaiting; })) {
        ++m_turns.twins;
        std::fprintf(stderr, "twin: %s %lld ms after the first\n", qPrintable(action),
                     static_cast<long long>(now - waiting.back()));
    }
    // Every other request of a kind first hears an older answer of its kind, which no game can tell from its own:
    // it has been answered then, and may be asked again.
    const auto older = m_turns.lastReply.find(action);
    const bool answeredStale = m_turns.asked[action]++ % 2 == 1 && older != m_turns.lastReply.end();
    if (answeredStale) {
        m_server.hall.send(older->second);
        ++m_turns.stale;
    }
    m_turns.holding = packet.cmd();
    m_turns.caught.reset();
    handle();
    m_turns.holding.reset();
    if (!m_turns.caught) {
        ++m_turns.notCaught;
        return;
    }
    const Packet reply = *std::exchange(m_turns.caught, std::nullopt);
    m_turns.lastReply.insert_or_assign(action, reply);
    if (!answeredStale)
        waiting.push_back(now);
    ++m_turns.pending;
    const int delay = lateBy[m_turns.next++ % lateBy.size()];
    QTimer::singleShot(delay, [this, reply, action, now] {
        m_server.hall.send(reply);
        m_server.hall.send(reply);
        std::erase(m_turns.waiting[action], now);
        --m_turns.pending;
        ++m_turns.late;
    });
}

// Taps a money control at each moment of `tapsAfter`, and waits for every answer held to go.
void Outside::tapWhileWaiting(QPoint at)
{
    int since = 0;
    for (const int moment : tapsAfter) {
        pause(moment - since);
        since = moment;
        m_window.tap(at.x(), at.y());
    }
    waitUntil([&] { return m_turns.pending == 0; }, lateBy.back() + 5'000);
    pause(2'000);
}

void Outside::moneyOutOfTurn()
{
    const Books before = books();
    const int doneBefore = transfersDone();
    const int doubledBefore = m_ledger.doubled();
    const int askedBefore = m_asked["pay.goldBusiness"];
    m_turns = {};
    m_turns.clock.start();
    m_turns.on = true;
    int reached = 0, alive = 0, unasked = 0;
    for (int i = 0; i < rounds; ++i) {
        // A new game has sent nothing yet: no twin of what the last one sent.
        m_turns.waiting.clear();
        if (!start())
            continue;
        ++reached;
        m_window.tap(lobbyShop.x(), lobbyShop.y());
        pause(2'500);
        tapWhileWaiting(shopFirstChips);
        frames("money answered out of turn");
        if (i == 0)
            m_window.keepPicture("30-purchase-out-of-turn");
        dismissPopups();
        openTransfer();
        tapWhileWaiting(transferOk);
        frames("money answered out of turn");
        if (i == 0)
            m_window.keepPicture("31-transfer-out-of-turn");
        // Answers that nothing asked for, each of a money request already answered.
        for (const auto& [action, reply] : m_turns.lastReply) {
            m_server.hall.send(reply);
            ++unasked;
        }
        pause(3'000);
        alive += m_window.running() ? 1 : 0;
        stop();
    }
    m_turns.on = false;
    const Books after = books();
    const int done = transfersDone() - doneBefore;
    QStringList asked;
    for (const auto& [action, count] : m_turns.asked)
        asked << action + u'=' + QString::number(count);
    say("turns_rounds", QString::number(reached));
    say("turns_money_requests", asked.join(u' '));
    say("turns_answers_late", QString::number(m_turns.late) + " (each sent twice)");
    say("turns_answers_not_caught", QString::number(m_turns.notCaught));
    say("turns_stale_answers", QString::number(m_turns.stale));
    say("turns_unasked_answers", QString::number(unasked));
    say("turns_twins", QString::number(m_turns.twins));
    say("turns_transfers_sent", QString::number(m_asked["pay.goldBusiness"] - askedBefore));
    say("turns_transfers_done", QString::number(done));
    say("turns_orders_credited", QString::number(after.ordersPaid - before.ordersPaid));
    say("turns_orders_paid_again", QString::number(m_turns.paidAgain));
    say("turns_game_alive", QString::number(alive) + " of " + QString::number(reached));
    check(reached == rounds, "every round of late answers reached the lobby");
    check(alive == reached, "the game lived through late, stale and unasked answers");
    check(m_turns.twins == 0, "no money request sent again while its answer was on its way");
    check(m_ledger.doubled() == doubledBefore, "nothing carried out twice under late answers");
    check(m_turns.paidAgain == 0, "no order paid again for an answer of one already paid");
    check(after.received - before.received == Chips(done) * transferAmount,
          "each transfer answered late carried out once");
}

} // namespace quorvel::outside
