/*
 * Sizes a speech bubble to its text, then fades it in and out. The constructor sets what depends
 * on the side it grows to, and `say` does the rest for each text: it measures, fits the box,
 * places plate, tail and label, and starts the timing anew.
 */
#include "table/TalkBubble.h"

#include "stage/Action.h"
#include "ui/ChatBubble.h"

namespace quorvel {

namespace {

constexpr int fontSize = 24;
constexpr double lineHeight = 36;
// A bubble of one line is thus 36 + 40 = 76 high.
constexpr Size margins{48, 40};
// A longer text takes two lines, and what is left of it is elided.
constexpr BubbleRule rule{.widest = 288,
                          .lineHeight = lineHeight,
                          .wrapped = BubbleRule::Wrapped::TwoLines,
                          .narrowest = 50,
                          .lineMargin = margins.width(),
                          .lineBubbleHeight = lineHeight + margins.height(),
                          .wrappedMargins = margins};
// The plate is drawn inside the bubble's box, which leaves room for the tail.
constexpr Size plateInset{16, 22};

} // namespace

TalkBubble::TalkBubble(Stage& stage, Growth growth)
    : View(stage),
      m_plate(add<Picture>(growth == Growth::Rightwards ? "game/game_chat_100.png" : "game/game_chat_101.png")),
      m_tail(add<Picture>("table/bubble_tail")), m_text(add<Label>("", fontSize, Qt::white)), m_growth(growth)
{
    setName("talk");
    setAnchor(growth == Growth::Rightwards ? anchor::left : anchor::right);
    m_tail.setMirrored(growth == Growth::Leftwards);
    m_text.set("wrap", true);
    m_text.set("elide", Qt::ElideRight);
    hide();
}

void TalkBubble::say(const QString& text) const
{
    // A throwaway label measures the text on one line, since `m_text` wraps and keeps the size of
    // the last text. `simplified` turns line breaks and runs of blanks into single spaces.
    const Label ruler = add<Label>(text.simplified(), fontSize);
    const double oneLine = std::ceil(ruler.textSize().width());
    ruler.remove();

    const BubbleFit fit = fitBubble(rule, oneLine);
    setSize(fit.bubble);
    m_text.setText(text.simplified());
    m_text.setSize(fit.text + Size(2, 0));
    m_text.setPosition(centre());
    m_plate.setSize(size() - plateInset);
    m_plate.setPosition(centre());
    // The tail stays 26 from the edge that is fixed, whatever the width.
    m_tail.setPosition(m_growth == Growth::Rightwards ? 26 : width() - 26, 5);

    // Without this, the fade-out of the previous text would go on and hide the new one early.
    stopAllActions();
    setOpacity(0);
    show();
    run(sequence(fadeIn(500ms), delay(2s), fadeOut(500ms), vanish()));
}

} // namespace quorvel
