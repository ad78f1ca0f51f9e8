// What every pop-up window is built on.
#pragma once

#include "base/Signal.h"
#include "ui/BaseLayer.h"

namespace quorvel {

class DialogManager;
struct UiServices;

// The constructor builds the widgets and knows nothing of a particular opening; a public `onShow`, with or without
// the route's record, is called for each one. A constructor that takes a Node last gets the parent of the opening:
// the one it was opened on, or else the running scene.
//
// An opening lasts from `onShow` until the dialog is hidden or cleared. What belongs to one opening (its requests,
// their reply handlers, listeners of this showing) is registered in `onShow` with `opening()` as the owner, and ends
// with it, whichever way the dialog leaves.
class Dialog : public BaseLayer {
public:
    Dialog(UiServices& services, const QString& layoutStem);

    // The module path that it was opened by; empty when it was added by hand.
    const QString& dialog_name() const { return m_path; }

    // Destroys it: the next opening builds a new one.
    void clearDialog();
    // Only hides it, for the next opening.
    void closeDialog();

    // The present opening; a new one begins when this one ends.
    Owner opening() const { return m_opening.owner(); }
    // When an opening ends, after `clear` or `onHide` has done its work.
    Signal<> openingEnded;

    // False for a dialog whose `onShow` cannot undo an earlier one: it is built anew even if it outlived its scene.
    virtual bool isReusable() const { return true; }
    // False for a dialog that is destroyed whenever it leaves the screen, by closing as well as by clearing.
    virtual bool isKeptWhenClosed() const { return true; }
    virtual void onHide() {}
    // Called first when it is cleared, by whomever: what the dialog does on leaving belongs here.
    virtual void clear() {}
    // When it is the top dialog.
    virtual void onBackKey() { clearDialog(); }
    // Whether it stands with this very message: only a message dialog says one.
    virtual bool says(const QString& /*message*/) const { return false; }

private:
    friend class DialogManager;

    void endOpening();

    DialogManager& m_manager;
    QString m_path;
    bool m_cleared = false;
    Lifetime m_opening{owner()};
};

} // namespace quorvel
