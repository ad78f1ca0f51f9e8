// The battery and the time of day, in the corner of the three-card table.
#pragma once

#include "stage/View.h"

namespace quorvel {

struct UiServices;

class StatusBar : public View {
public:
    explicit StatusBar(UiServices& services);

private:
    void showTime() const;
    void updateBattery(std::optional<double> percent) const;
};

} // namespace quorvel
