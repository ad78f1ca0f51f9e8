/*
 * Keeps hidden dialogs in the order they were added and shows the first whose node still exists;
 * removing an entry deals the next. Adding alone shows nothing, so `dealDiaLog` has to start the
 * queue.
 */
#include "ui/QueueMgr.h"

namespace quorvel {

void QueueMgr::addToDialogMgr(const Node& node, int index)
{
    node.hide();
    m_dialogs.push_back({index, node});
}

void QueueMgr::removeDialog(int index)
{
    std::erase_if(m_dialogs, [index](const Entry& entry) { return entry.index == index; });
    dealDiaLog();
}

void QueueMgr::dealDiaLog()
{
    const auto next = std::ranges::find_if(m_dialogs, [](const Entry& entry) { return bool(entry.node); });
    if (next != m_dialogs.end()) {
        next->node.setTouchEnabled(true);
        next->node.show();
    }
    // Runs a copy, so that the callback may set another one. An entry whose node has gone still
    // counts here until it is removed by its index.
    if (const Callback callback = m_callback; callback && m_dialogs.empty())
        callback();
}

void QueueMgr::endCallback(Owner owner, Callback callback)
{
    m_callback = callback ? Callback(owner.guard(std::move(callback))) : Callback();
}

} // namespace quorvel
