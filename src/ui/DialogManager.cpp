#include "ui/DialogManager.h"

#include "core/Logger.h"
#include "stage/Stage.h"

namespace quorvel {
namespace {

void stopActionsBelow(const Node& node)
{
    node.stopAllActions();
    for (const Node& child : node.children())
        stopActionsBelow(child);
}

bool isBelow(const Node& node, const Node& ancestor)
{
    for (Node above = node.parent(); above; above = above.parent()) {
        if (above == ancestor)
            return true;
    }
    return false;
}

} // namespace

QStringList DialogManager::boundPaths() const
{
    QStringList paths;
    for (const auto& [path, binding] : m_bindings)
        paths.append(path);
    return paths;
}

Weak<Dialog> DialogManager::showEmpty(const DialogPath& path)
{
    const auto binding = m_bindings.find(path);
    return binding == m_bindings.end() ? Weak<Dialog>() : binding->second.showEmpty(*this, path);
}

Weak<Dialog> DialogManager::open(const Node& parent, const QString& path, const void* data)
{
    // The record is left out: it may hold a token or a player's contact details.
    m_log.d(QString(22, u'-'), parent.name(), path);
    opening.notify(path);
    const auto binding = m_bindings.find(path);
    if (binding == m_bindings.end()) {
        m_log.e("No dialog is bound to", path);
        return {};
    }

    Weak<Dialog> dialog = getDialog(path);
    const bool isShown = bool(dialog.node().parent());
    if (isShown)
        m_log.w("WARN: dialog " + path + " showed twice!");
    if (isShown || (dialog && !dialog->isReusable())) {
        clearDialog(std::exchange(dialog, {}));
        // Whatever its `clear` may have opened in its place gives way too.
        clearDialog(path);
    }
    // What the dialog is added to: a screen that it reports back to finds it here, whichever way it was opened.
    const Node host = parent ? parent : m_stage.runningScene().node();
    if (!dialog) {
        if (!(dialog = binding->second.create(host)))
            return {};
        dialog->m_path = path;
        dialog->setKept(true);
        m_dialogs.push_back({dialog});
    }

    dialog->setPosition(0, 0);
    dialog->setTag(tag);
    host.addChild(dialog.node(), zOrder);
    dialog.node().show();
    if (dialog)
        binding->second.show(*dialog, data);
    markShown(dialog, bool(dialog.node().parent()));
    return dialog;
}

void DialogManager::closeDialog(const Weak<Dialog>& dialog)
{
    if (dialog && !dialog->isKeptWhenClosed()) {
        clearDialog(dialog);
        return;
    }
    dialog.node().hide();
    dialog.node().detach();
    markShown(dialog, false);
    if (!dialog)
        return;
    dialog->onHide();
    if (dialog)
        dialog->endOpening();
}

void DialogManager::clearDialog(const Weak<Dialog>& dialog)
{
    if (!dialog || std::exchange(dialog->m_cleared, true))
        return;
    // A copy, since the caller's may be a member that `clear` resets.
    const Weak<Dialog> cleared = dialog;
    cleared->clear();
    if (cleared)
        cleared->endOpening();
    // Its sub-dialogs go with it, each doing what it does on leaving; kept nodes would only be detached.
    for (const auto& other : cached()) {
        if (isBelow(other.node(), cleared.node()))
            clearDialog(other);
    }
    remove(cleared);
    cleared.node().remove();
}

void DialogManager::CloseAllDialog()
{
    const std::vector<Weak<Dialog>> open = cached();
    for (const auto& dialog : open)
        closeDialog(dialog);
    // What their `clear` opened meanwhile, such as the next of a row of rewards, ends without being asked: it would
    // stay on a screen that is going, unseen but counted as shown.
    std::vector<Weak<Dialog>> opened;
    for (const Entry& entry : m_dialogs) {
        if (entry.dialog && std::ranges::find(open, entry.dialog) == open.end())
            opened.push_back(entry.dialog);
    }
    for (const auto& dialog : opened) {
        remove(dialog);
        dialog.node().remove();
    }
}

void DialogManager::CleanupAllDialog()
{
    for (const auto& dialog : cached())
        clearDialog(dialog);
    // What their callbacks opened meanwhile ends without being asked.
    for (const Entry& entry : std::exchange(m_dialogs, {}))
        entry.dialog.node().remove();
}

void DialogManager::doCleanup()
{
    CleanupAllDialog();
    stopActionsBelow(m_stage.runningScene().node());
}

bool DialogManager::HaveDialogShow() const
{
    return std::ranges::any_of(m_dialogs, [](const Entry& entry) { return entry.dialog && entry.shown; });
}

Weak<Dialog> DialogManager::getTopDialog() const
{
    const auto all = cached();
    return all.empty() ? Weak<Dialog>() : all.back();
}

Weak<Dialog> DialogManager::getDialog(const DialogPath& path) const
{
    const auto all = cached();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const auto& dialog) { return dialog->m_path == path; });
    return found == all.rend() ? Weak<Dialog>() : *found;
}

bool DialogManager::passBackKey()
{
    const Weak<Dialog> top = getTopDialog();
    if (!top)
        return false;
    if (top->isOnStage())
        top->onBackKey();
    else
        clearDialog(top);
    return true;
}

// One that is being cleared no longer counts, so that its `clear` may open the same path anew.
std::vector<Weak<Dialog>> DialogManager::cached() const
{
    std::vector<Weak<Dialog>> all;
    for (const Entry& entry : m_dialogs) {
        if (entry.dialog && !entry.dialog->m_cleared)
            all.push_back(entry.dialog);
    }
    return all;
}

void DialogManager::markShown(const Weak<Dialog>& dialog, bool shown)
{
    if (const auto entry = std::ranges::find(m_dialogs, dialog, &Entry::dialog); entry != m_dialogs.end())
        entry->shown = shown;
}

void DialogManager::remove(const Weak<Dialog>& dialog)
{
    std::erase_if(m_dialogs, [&](const Entry& entry) { return !entry.dialog || entry.dialog == dialog; });
}

} // namespace quorvel
