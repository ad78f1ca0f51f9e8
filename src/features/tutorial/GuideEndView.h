// The end panel of the tutorial: on to a real classic table, or the tutorial once more.
#pragma once

#include "base/Types.h"
#include "stage/View.h"

namespace quorvel {

struct Services;

// Whether a reward came with this hand.
enum class EndKind { NoReward = 1, Reward = 2 };

struct GuideEndData {
    EndKind id = EndKind::NoReward;
    // The chips granted, with a reward.
    Chips gold = 0;
};

class GuideEndView : public View {
public:
    GuideEndView(Services& services, const GuideEndData& data);

    EndKind id() const { return m_data.id; }

private:
    Services& m_services;
    GuideEndData m_data;
};

} // namespace quorvel
