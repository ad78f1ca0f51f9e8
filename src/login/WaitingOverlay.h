// The dimmed layer, with its animation and ticking dots, that the login scene shows while it waits.
#pragma once

#include "core/Config.h"
#include "stage/View.h"

namespace quorvel {

class WaitingOverlay final : public View {
public:
    WaitingOverlay(Stage& stage, const Config& config);

private:
    void build(const QString& animation, const QString& movement, double x, const Node& dots,
               const std::function<void(int)>& showDots);
};

} // namespace quorvel
