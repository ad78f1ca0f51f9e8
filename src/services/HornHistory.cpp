/*
 * Fetches the loudspeaker history over HTTP and shows such lines in a cell list. The list measures
 * wrapped text with the same font, size and width that its cells use, so row heights and drawn
 * text agree.
 */
#include "services/HornHistory.h"

#include "core/CoreServices.h"
#include "stage/Stage.h"

namespace quorvel {

void fetchHornHistory(CoreServices& core, Owner owner, std::function<void(const std::vector<HornLine>&)> received)
{
    // A reply that is missing or cannot be decoded still calls `received`, with no lines. The
    // lines belong to a temporary that ends with the call, so a receiver that keeps them must copy
    // them.
    const auto onReply = [received = std::move(received)](const std::optional<Json>& reply) {
        received(HornHistory::decodeReply(reply.value_or(Json())).value_or(HornHistory{}).lines);
    };
    // A failed request is only logged, and `received` is not called.
    core.http.POST_URL(
        std::move(owner), core.config.WEBSERVER(), {{"act", "user.getHornList"}}, onReply,
        [&log = core.log](const HttpFailure& failure) { log.e("No loudspeaker history:", failure.code); });
}

namespace {

// In the font of the label, which goes at once.
TextMetrics metricsOf(const Label& text)
{
    const TextMetrics metrics(text);
    text.remove();
    return metrics;
}

} // namespace

// Measuring goes through makeText(), which reads the look and the list, so both members must be
// declared before the metrics.
HornList::HornList(CellList list, HornListLook look, std::function<void(Uid)> senderTapped)
    : m_look(std::move(look)), m_senderTapped(std::move(senderTapped)), m_lines(list), m_metrics(metricsOf(makeText()))
{
    // These callbacks hold `this`, so the object must stay at its address while the list can call
    // them.
    m_lines.setRowHeights([this](const HornLine& line) { return heightOf(line); });
    m_lines.setCells([this] { return makeCell(); },
                     [this](const Node& cell, const HornLine& line, int index) { fillCell(cell, line, index); });
}

double HornList::heightOf(const HornLine& line) const
{
    // Rounded up before the margin is added: a text 40.3 high with a margin of 10 gives a row of
    // 51.
    return std::ceil(m_metrics.wrapped(line.content, m_look.wrapWidth).height()) + m_look.rowMargin;
}

Label HornList::makeText() const
{
    const CellList list = m_lines.list();
    if (!list)
        return {};
    const Label text = Label::make(*list.stage(), {}, m_look.fontSize);
    text.setName("hornLine");
    text.setFont(m_look.font);
    text.setAlignment(Qt::AlignLeft);
    text.setWrapWidth(m_look.wrapWidth);
    return text;
}

Node HornList::makeCell() const
{
    const CellList list = m_lines.list();
    if (!list)
        return {};
    const Node cell = Node::make(*list.stage());
    const Label text = makeText();
    text.setAnchor(anchor::bottom);
    cell.addChild(text);
    return cell;
}

void HornList::fillCell(const Node& cell, const HornLine& line, int index) const
{
    const auto text = cell.find<Label>("hornLine");
    text.setText(line.content);
    text.setColor(m_look.colour ? m_look.colour(line, index) : QColor(Qt::white));
    const double width = m_lines.list().width();
    cell.setSize({width, heightOf(line)});
    // Half the margin stays below the text and the other half above it.
    text.setPosition(width / 2, m_look.rowMargin / 2);
    if (line.uid)
        text.onTap([this, uid = *line.uid] { m_senderTapped(uid); });
    else
        text.setTouchEnabled(false);
}

} // namespace quorvel
