// The chat panel's page of faces, in a standard and a VIP set.
#pragma once

#include "stage/Scrolling.h"
#include "table/ChatMessages.h"

namespace quorvel {

struct CoreServices;

class FacePage {
public:
    struct Listeners {
        std::function<void(FaceSet, int number)> chosen;
        // From the cover that lies over the VIP set for a player who is no VIP.
        Callback shopWanted;
    };

    FacePage(const Node& page, const CoreServices& core, Listeners listeners);
    // The faces are laid out the first time the panel opens.
    void prepare();

private:
    void showSet(FaceSet set);

    Node m_page;
    const CoreServices& m_core;
    Listeners m_listeners;
    std::optional<FaceSet> m_set;
};

} // namespace quorvel
