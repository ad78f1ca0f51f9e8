// The long-text dialog: a title over a scrolling stack of the caller's nodes.
#pragma once

#include "ui/MessageDialog.h"

namespace quorvel {

class TipsDialogL : public MessageDialog {
public:
    explicit TipsDialogL(UiServices& services);

    void onShow(const LongTipsData& data);

private:
    void answer(const Callback& callback);
    void setListView(const std::vector<Node>& items) const;

    Callback m_okCB;
    Callback m_cancelCB;
};

} // namespace quorvel
