// The end panel of the tutorial: on to a real classic table, or the tutorial once more.
#pragma once

#include "stage/View.h"

namespace quorvel {

struct Services;

struct GuideEndData {
    // 1 no reward came with this hand; 2 the reward arrived.
    int id = 1;
};

class GuideEndView : public View {
public:
    GuideEndView(Services& services, const GuideEndData& data);

    int id() const { return m_data.id; }

private:
    Services& m_services;
    GuideEndData m_data;
};

} // namespace quorvel
