/*
 * Lays a chip for each bet and, at the settlement, flies piles to the banker, payments from the
 * banker and the rest back to the bettors. The host owns the sprites, while m_betChips refers to
 * them weakly by area. Each chip carries its bettor, its amount and the point it returns to, so
 * the flights need no other record of the bets. The settlement runs as one sequence on the host,
 * and its steps belong to m_hand, which ClearJutton() ends.
 */
#include "games/hundreds/ChipPiles.h"

#include "games/hundreds/HundredsAnimation.h"
#include "games/hundreds/ShowRules.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

namespace {

constexpr double chipScale = 0.68;
constexpr Millis returnWait = 300ms;
// A payment's chips are made one after another while they wait for their turn, so that no frame has to make them all.
constexpr Millis makingPace = 3ms;

} // namespace

ChipPiles::ChipPiles(UiServices& services, Node host) : m_services(services), m_host(std::move(host)), m_hand(m_host) {}

void ChipPiles::CreateAndBetJetton(const QueuedChip& bet)
{
    const Chip chip = createJettonSprite(bet, TableCfg::sitUserPoint[bet.seatid]);
    HundredsAnimation::Betting(*chip, landingPoint(bet.area));
}

void ChipPiles::CreateJettonToPoint(Area area, const std::vector<Chips>& amounts)
{
    // These chips appear where they lie, without a flight, and carry uid 0.
    for (const Chips amount : amounts)
        createJettonSprite({0, amount, crowdPoint, area}, landingPoint(area));
}

void ChipPiles::ChangeChipsSeat(Uid uid, int point)
{
    for (const std::vector<Chip>& pile : m_betChips) {
        for (const Chip& chip : pile) {
            // A chip whose sprite is gone leaves an empty reference in the pile, which is skipped.
            if (chip && chip->uid == uid)
                chip->setSeatId(point);
        }
    }
}

// With a mixed result, beaten areas go to the banker first, then won areas are paid, then all that
// still lies there goes back. BankerPaysAll skips the taking, BankerTakesAll the paying and the
// return. The chips are counted before any of them moves, because both waits depend on the piles
// as they were bet.
void ChipPiles::ChipsResult(GameResult result, const PerArea<AreaOutcome>& outcomes, const Callback& done)
{
    PerArea<qint64> counts;
    for (const Area area : Area::all())
        counts[area] = std::ssize(m_betChips[area]);
    const qint64 taken = getChipsCount(counts, outcomes);
    const qint64 paid = getChipsBankCount(counts, outcomes);
    // Outside a mixed result every area is concerned, whatever its own outcome says.
    const auto concerns = [=](Area area, AreaResult wanted) {
        return result != GameResult::Mixed || outcomes[area].result == wanted;
    };

    const auto take = [=, this] {
        playFlowSound(taken);
        for (const Area area : Area::all()) {
            if (concerns(area, AreaResult::Beaten))
                ChipsUserToBank(area);
        }
    };
    const auto pay = [=, this] {
        playFlowSound(paid);
        for (const Area area : Area::all()) {
            if (concerns(area, AreaResult::Won))
                ChipsBankToUser(area, outcomes[area].odd);
        }
    };
    const auto giveBack = [=, this] {
        playFlowSound(paid);
        ChipsBankToTable();
    };

    // Only the steps are guarded. The delays and `done` are not, so a table cleared midway skips
    // the flights but keeps the timing.
    const auto flow = [hand = m_hand.owner()](const auto& step) { return call(hand.guard(step)); };
    std::vector<Action> flows;
    if (result != GameResult::BankerPaysAll)
        flows.push_back(sequence(flow(take), delay(takeWait(taken))));
    if (result != GameResult::BankerTakesAll)
        flows.push_back(sequence(flow(pay), delay(payWait(paid)), flow(giveBack), delay(returnWait)));
    m_host.run(sequence(sequence(std::move(flows)), call(done)));
}

void ChipPiles::ClearJutton()
{
    // Ends the guarded steps and the copies still waiting to be made, which would otherwise land
    // on the cleared table. The host must hold nothing but chips, as all its children go.
    m_hand.renew();
    m_betChips = {};
    m_host.removeAllChildren();
}

ChipPiles::Chip ChipPiles::createJettonSprite(const QueuedChip& bet, Point position)
{
    const Chip chip = m_host.add<JettonSprite>(m_services.stage, m_services.formats, convertToJettonType(bet.betNum),
                                               bet.betNum, bet.uid, bet.seatid);
    chip->setScale(chipScale);
    chip->setPosition(position);
    return m_betChips[bet.area].emplace_back(chip);
}

Point ChipPiles::landingPoint(Area area)
{
    return randPoint(TableCfg::ChipsBetPoint[area.number()], m_random);
}

void ChipPiles::ChipsUserToBank(Area area)
{
    // The pile is emptied as it leaves, so that ChipsBankToTable() doesn't send the same chips to
    // the bettors.
    for (const Chip& chip : std::exchange(m_betChips[area], {}))
        HundredsAnimation::ChipsToBank(chip.node(), TableCfg::ChipsBankPoint);
}

// Adds `odds` copies of each chip, up to mostChipsPaid in all. 200 chips at odds 2 make 400
// copies, of which 300 are drawn: n = 1 copies chip 0 and n = 300 copies chip 199. An empty pile
// or odds of 0 draws nothing, so the division by both is never reached.
void ChipPiles::ChipsBankToUser(Area area, int odds)
{
    const std::vector<Chip>& pile = m_betChips[area];
    const qint64 copies = std::ssize(pile) * odds;
    const int drawn = int(std::min<qint64>(copies, mostChipsPaid));
    for (int n = 1; n <= drawn; ++n) {
        // Spread over the whole pile, so that a capped payment still reaches bettors from first to last.
        const Chip original = pile[(n - 1) * copies / drawn / odds];
        // The original is picked now, as the copies join the same pile once made. It may be gone
        // when its turn comes.
        m_services.clock.after(m_hand, n * makingPace, [=, this] {
            if (!original)
                return;
            const Chip copy =
                createJettonSprite({original->uid, original->num, original->seatId, area}, TableCfg::ChipsBankPoint);
            copy->hide();
            // The time already spent waiting to be made is taken off, so that chip n still starts
            // payDelay(n) after the payment began.
            HundredsAnimation::ChipsToUser(*copy, landingPoint(area), payDelay(n) - n * makingPace);
        });
    }
}

// Stakes and payment copies go back together, each to the point its chip holds now, which
// ChangeChipsSeat() may have changed since the bet.
void ChipPiles::ChipsBankToTable()
{
    for (const std::vector<Chip>& pile : std::exchange(m_betChips, {})) {
        for (const Chip& chip : pile) {
            if (chip)
                HundredsAnimation::ChipsToBank(*chip, TableCfg::sitUserPoint[chip->getSeatId()]);
        }
    }
}

void ChipPiles::playFlowSound(qint64 chips) const
{
    if (chips > 0)
        m_services.sound.playSound("bairen/sound_yidongChips");
}

} // namespace quorvel::hundreds
