// What every pop-up window is built on.
#pragma once

#include "ui/BaseLayer.h"

namespace quorvel {

class DialogManager;
struct UiServices;

// The constructor builds the widgets and knows nothing of a particular opening; a public `onShow`, with or without
// the route's record, is called for each one. A constructor that takes a Node last gets the parent of the opening.
class Dialog : public BaseLayer {
public:
    Dialog(UiServices& services, const QString& layoutStem);

    // The module path that it was opened by; empty when it was added by hand.
    const QString& dialog_name() const { return m_path; }

    // Destroys it: the next opening builds a new one.
    void clearDialog();
    // Only hides it, for the next opening.
    void closeDialog();

    // False for a dialog whose `onShow` cannot undo an earlier one: it is built anew even if it outlived its scene.
    virtual bool isReusable() const { return true; }
    virtual void onHide() {}
    // Called first when it is cleared, by whomever.
    virtual void clear() {}
    // When it is the top dialog.
    virtual void onBackKey() { clearDialog(); }

private:
    friend class DialogManager;

    DialogManager& m_manager;
    QString m_path;
    bool m_cleared = false;
};

} // namespace quorvel
