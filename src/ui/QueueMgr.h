// Shows dialogs that were opened together one at a time, in order.
#pragma once

#include "stage/Node.h"

namespace quorvel {

class QueueMgr {
public:
    // Hides the node until its turn. The index is the caller's name for the entry.
    void addToDialogMgr(const Node& node, int index);
    void removeDialog(int index);
    // Shows the first entry whose node is still there, or with no entries left runs the end callback.
    void dealDiaLog();
    // It stays set after it has run.
    void endCallback(Owner owner, Callback callback);

private:
    struct Entry {
        int index;
        Node node;
    };

    std::vector<Entry> m_dialogs;
    Callback m_callback;
};

} // namespace quorvel
