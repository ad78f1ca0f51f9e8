/*
 * Shows the own player's amounts as labels on one host node. Area amounts gather in m_lableList
 * until ResultPoltText sends them off together, and the last arrival brings up the total. A pool
 * prize makes its own flight in two legs, with a new label for the second.
 */
#include "games/hundreds/OwnResults.h"

#include "games/hundreds/HundredsAnimation.h"
#include "games/hundreds/ShowRules.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

namespace {

// A settlement's amounts are whole and ungrouped, as the table's number fonts have always written them.
QString signedText(Chips amount, bool isGain)
{
    // Only a gain above zero needs a sign added: 500 becomes "+500", while -500 brings its own
    // minus.
    return (isGain && amount > 0 ? "+" : "") + QString::number(amount);
}

} // namespace

void OwnResults::setResultWinNumber(Area area, Point point)
{
    const AreaOutcome& outcome = m_model.m_outcomes[area];
    if (outcome.settle == 0)
        return;
    const bool isGain = favours(outcome.result, m_model.isBanker());
    m_lableList.push_back(addNumber("amount", signedText(outcome.settle, isGain), isGain ? "gain" : "loss", point));
    m_services.sound.playSound(isGain ? "bairen/sound_xianjiayin" : "bairen/sound_xianjiashu");
}

void OwnResults::ResultPoltText(const Callback& arrived, const Callback& totalShown)
{
    const Callback lastArrived = [this, arrived, totalShown] {
        ShowWinNumber(totalShown);
        if (arrived)
            arrived();
    };
    // Empties the list at once, so a second call flies nothing. With no labels neither callback
    // runs, so check hasAmounts() first.
    const std::vector<Label> labels = std::exchange(m_lableList, {});
    // The flights take equal time, so the last label can stand for all.
    for (const Label& label : labels)
        HundredsAnimation::PoltText(label, TableCfg::SelfGoldPoint, label == labels.back() ? lastArrived : Callback());
}

void OwnResults::ShowWinNumber(const Callback& shown) const
{
    // A total of zero counts as no gain and is shown as "0" in the loss face.
    const bool isGain = m_model.m_winTotal > 0;
    const Label total =
        addNumber("total", signedText(m_model.m_winTotal, isGain), isGain ? "gain" : "loss", TableCfg::SelfGoldPoint);
    HundredsAnimation::PoltTotalText(total, TableCfg::SelfGoldPoint1, shown);
}

void OwnResults::CaiPoolAnimetion(Chips amount, const Callback& shown) const
{
    const QString text = "+" + m_services.formats.number_format(amount);
    HundredsAnimation::CaiPoolText(addNumber("poolPrize", text, "pool", {640, 150}),
                                   [this, text, shown] { ShowWinNumberPool(text, shown); });
}

void OwnResults::ShowWinNumberPool(const QString& text, const Callback& shown) const
{
    HundredsAnimation::PoltTotalText(addNumber("poolPrize", text, "gain", TableCfg::SelfGoldPoint),
                                     TableCfg::SelfGoldPoint1, shown);
}

void OwnResults::clear()
{
    m_lableList.clear();
    // Removes every child, so the host must hold nothing but these labels.
    m_host.removeAllChildren();
}

Label OwnResults::addNumber(const QString& name, const QString& text, const QString& face, Point position) const
{
    const Label label(m_services.stage.load("ResultNumber", {{"text", text}, {"face", face}}).state());
    m_host.addChild(label);
    label.setName(name);
    label.setScale(0.4);
    label.setPosition(position);
    return label;
}

} // namespace quorvel::hundreds
