#include "games/zjh/Pot.h"

#include "games/zjh/TableCfg.h"
#include "services/Services.h"

#include <QRandomGenerator>

namespace quorvel::zjh {

namespace {

// As the seats, over which a chip flies since it is added after them; an announcement added later, such as the wild
// card's, lies over the pot.
constexpr int chipDepth = 3;

} // namespace

Pot::Pot(Services& services, const Node& widget) : Lifetime(widget.owner()), m_services(services), m_widget(widget) {}

Point Pot::randomPoint()
{
    auto& random = *QRandomGenerator::global();
    return TableCfg::potCentre + Point(random.bounded(-100, 101), random.bounded(-50, 51));
}

Weak<JettonSprite> Pot::addChip(const Jetton& chip) const
{
    const auto sprite = m_widget.add<JettonSprite>(m_services.stage, m_services.formats, chip.type, chip.amount);
    sprite->setZOrder(chipDepth);
    return sprite;
}

void Pot::XiaZhuAnimation(Point from, const std::vector<Jetton>& chips)
{
    for (const Jetton& chip : chips) {
        // A pot of a hundred chips already says all that more would.
        if (m_GoldList.size() >= largestPile)
            return;
        const auto sprite = addChip(chip);
        sprite->setPosition(from);
        sprite->run(ease(QEasingCurve::InOutSine, moveTo(200ms, randomPoint())));
        m_GoldList.push_back(sprite);
    }
}

void Pot::initGoldList(Chips total, const Stakes& stakes)
{
    for (const Jetton& chip : pileOf(total, stakes, Remainder::Dropped)) {
        const auto sprite = addChip(chip);
        sprite->setPosition(randomPoint());
        m_GoldList.push_back(sprite);
    }
}

void Pot::split(const std::vector<Chips>& plots, const Stakes& stakes)
{
    for (const auto& chip : std::exchange(m_GoldList, {}))
        chip.node().remove();
    m_GameEnd.clear();
    for (const Chips plot : plots) {
        auto& pile = m_GameEnd.emplace_back();
        for (const Jetton& chip : pileOf(plot, stakes, Remainder::OneChip)) {
            const auto sprite = addChip(chip);
            sprite->setPosition(randomPoint());
            pile.push_back(sprite);
        }
    }
}

void Pot::flyTo(std::optional<std::size_t> winner, Point to) const
{
    const auto& chips = winner ? (*winner < m_GameEnd.size() ? m_GameEnd[*winner] : m_GoldList) : m_GoldList;
    for (int k = 0; const auto& chip : chips) {
        chip.node().run(sequence(delay(1500ms + 10ms * ++k), moveTo(300ms, to), vanish()));
    }
}

void Pot::clear()
{
    for (const auto& chip : std::exchange(m_GoldList, {}))
        chip.node().remove();
    for (const auto& pile : std::exchange(m_GameEnd, {})) {
        for (const auto& chip : pile)
            chip.node().remove();
    }
}

} // namespace quorvel::zjh
