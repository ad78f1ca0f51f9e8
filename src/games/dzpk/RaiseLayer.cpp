#include "games/dzpk/RaiseLayer.h"

#include "games/dzpk/Rules.h"
#include "services/Services.h"

namespace quorvel::dzpk {

namespace {

constexpr double chipX = 233;
constexpr double firstChipY = 135;
constexpr Size rulerSize{330, 720};
constexpr Size touchSize{120, 540};
// The amount's bubble follows the top chip up to here, the ruler's y being the screen's: higher, it lay over the head
// and the name of the seat at the top right.
constexpr double countCeiling = 525;

} // namespace

RaiseLayer::RaiseLayer(Services& services) : View(services.stage), m_services(services)
{
    setName("RaiseLayer");
    // The catcher: whatever falls outside the ruler cancels.
    // Only a tap that began here: the finger that opened the slider is still lifting from the raise button.
    setSize({1280, 720});
    onTouch([this, began = std::make_shared<bool>(false)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began)
            *began = true;
        if (touch.phase != Touch::Phase::Ended || !std::exchange(*began, false))
            return;
        m_services.sound.playSound("sound_hall_click");
        if (const auto callback = m_callback)
            callback(0);
        remove();
    });

    m_ruler = add<Picture>("game/raiseLayer/bg.png");
    m_ruler.setName("ruler");
    m_ruler.setSize(rulerSize);
    m_ruler.setAnchor(anchor::centre);
    m_ruler.setPosition(1114, 360);
    m_ruler.onTouch([](const Touch&) {});

    // Only the strip that holds the stack, the marks and the shortcut is drawn: the ruler's whole width lay over the
    // seats on the right of the table. It starts above the confirm button and ends short of the screen's top.
    const Picture column = m_ruler.add<Picture>("game/raiseLayer/column.png");
    column.setName("column");
    column.setAnchor(anchor::bottomLeft);
    column.setPosition(154, 96);

    // The groove that the stack grows along, so that the player sees where to drag.
    const Picture rail = m_ruler.add<Picture>("game/raiseLayer/rail.png");
    rail.setAnchor(anchor::bottom);
    rail.setPosition(chipX, firstChipY - 18);

    m_touchBg = m_ruler.add<Picture>("game/raiseLayer/touchBg.png");
    m_touchBg.setName("touchBg");
    m_touchBg.setSize(touchSize);
    m_touchBg.setAnchor(anchor::centre);
    m_touchBg.setPosition(chipX, 381);
    m_touchBg.onTouch([this](const Touch& touch) { onTouchArea(touch); });

    const Picture allIn = m_ruler.add<Picture>("game/raiseLayer/allin.png");
    allIn.setName("allin");
    allIn.setAnchor(anchor::centre);
    allIn.setPosition(chipX, 683);
    allIn.setZOrder(10);
    allIn.onTap([this] {
        // The stack at its full height gives the whole range.
        m_services.sound.playSound("sound_hall_click");
        setStack(slider::chipCount);
    });

    for (int i = 1; i <= slider::scaleCount; ++i) {
        const Label label = m_ruler.add<Label>(QString(), 20, QColor(Qt::white));
        label.setAnchor(anchor::left);
        label.setPosition(260, 138 + (i - 1) * 82.0);
        label.setFitWidth(64);
        m_scale.push_back(label);
    }
    m_countBg = m_ruler.add<Picture>("game/raiseLayer/countBg.png");
    m_countBg.setName("countBg");
    m_countBg.setAnchor(anchor::centre);
    m_countBg.setZOrder(11);
    m_label = m_countBg.add<Label>(QString(), 26, QColor(255, 239, 101));
    m_label.setName("count");
    m_label.setAnchor(anchor::centre);
    m_label.setPosition(54, 26.5);
    m_label.setFitWidth(100);
    setStack(1);
    // No amount until the range is known.
    m_label.setText({});
}

void RaiseLayer::setSpace(Chips low, Chips high)
{
    m_low = low;
    m_high = high;
    for (int i = 1; i <= slider::scaleCount; ++i)
        m_scale[i - 1].setText(QString::number(slider::scale(low, high, i)));
    setStack(int(m_chips.size()));
}

void RaiseLayer::setStack(int height)
{
    while (int(m_chips.size()) < height) {
        const Picture chip = m_ruler.add<Picture>("game/raiseLayer/chip.png");
        chip.setAnchor(anchor::centre);
        chip.setPosition(chipX, firstChipY + double(m_chips.size()) * slider::chipHeight);
        chip.setZOrder(1);
        m_chips.push_back(chip);
    }
    while (int(m_chips.size()) > height) {
        m_chips.back().remove();
        m_chips.pop_back();
    }
    m_countBg.setPosition(117, std::min(m_chips.back().position().y(), countCeiling));
    m_label.setText(QString::number(slider::value(m_low, m_high, height)));
}

void RaiseLayer::onTouchArea(const Touch& touch)
{
    const Point local = m_touchBg.fromScene(touch.location);
    const bool inside =
        local.x() >= 0 && local.x() <= touchSize.width() && local.y() >= 0 && local.y() <= touchSize.height();
    if ((touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) && inside)
        setStack(slider::stackHeight(local.y()));
}

} // namespace quorvel::dzpk
