// A web page over the whole screen, such as the shop's web pay and the activity pages.
#pragma once

#include "base/Signal.h"
#include "stage/View.h"
#include "stage/WebPage.h"

namespace quorvel {

class UiMgr;

// Where a page asks to be closed. Other addresses of this scheme are ignored.
inline const QUrl webCloseAddress("test://close");

// It closes when the page goes to the close address, when the first page fails to load, and by its own close control
// (the page program's, and the one beneath it where no window can lie over the game's), so that a page that never
// loads cannot cover the game for good. The back key closes it, and only it.
// It shows only pages of the origins that the deployment allows: an address elsewhere, named when it opens or reached
// by any later navigation, is refused, the player is told that the page cannot open, and the view closes. The page's
// own requests elsewhere are stopped without a word, and a page that takes more memory than its bound is closed.
class WebView final : public Layer {
public:
    WebView(Stage& stage, UiMgr& ui, const QUrl& address);

    // Over the host and gone with it: a dialog passes itself, and the running scene is the host when none is given.
    // The address may carry the player's token, so it is never logged.
    static Weak<WebView> open(Stage& stage, UiMgr& ui, const QUrl& address, Node host = {});

    const WebPage& page() const { return m_page; }
    void close() { remove(); }

    // However it went, and also when it went with its host.
    Signal<> closed;

private:
    void heard(const QUrl& address, WebPage::Load load);
    void refuse();
    void fitPage();
    void onCleanup() override;

    UiMgr& m_ui;
    Node m_screen;
    WebPage m_page;
    bool m_loadedOnce = false;
};

} // namespace quorvel
