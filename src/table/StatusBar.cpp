/*
 * Shows the time of day, read again every minute, and a battery bar that follows the battery
 * events.
 */
#include "table/StatusBar.h"

#include "ui/UiServices.h"

namespace quorvel {

namespace {

constexpr Point LAYER_BATTERY_INFO_POS{80, 687};

} // namespace

StatusBar::StatusBar(UiServices& services) : View(services.stage, "StatusBar")
{
    setPosition(LAYER_BATTERY_INFO_POS + Point(80, -10));
    showTime();
    services.clock.every(this, 60s, [this] { showTime(); });
    services.events.addEventListener(Events::battery, this,
                                     [this](const Json& level) { updateBattery(level.number()); });
}

void StatusBar::showTime() const
{
    find<Label>("clock").setText(stage().clock().wallTime().toString("HH:mm"));
}

void StatusBar::updateBattery(std::optional<double> percent) const
{
    // An event without a number leaves the bar as it was. Otherwise 40 percent gives a width scale
    // of 0.4, and values outside 0 to 100 are held at the ends.
    if (percent)
        find("battery").setScale(std::clamp(*percent / 100, 0.0, 1.0), 1);
}

} // namespace quorvel
