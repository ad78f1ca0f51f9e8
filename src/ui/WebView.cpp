#include "ui/WebView.h"

#include "stage/Stage.h"
#include "ui/UiMgr.h"

namespace quorvel {
namespace {

// Above the host's own sub-dialogs and toasts' hosts.
constexpr int webZOrder = 1000;

bool isCloseAddress(const QUrl& address)
{
    return address.scheme() == webCloseAddress.scheme() && address.host() == webCloseAddress.host() &&
           (address.path().isEmpty() || address.path() == "/");
}

} // namespace

WebView::WebView(Stage& stage, UiMgr& ui, const QUrl& address)
    : Layer(stage, "WebView"), m_ui(ui), m_screen(find("pnlScreen")), m_page(m_screen.add<WebPage>(m_screen.size()))
{
    // The name by which the layer stack's back key finds an open page.
    setName("webPage");
    ui.onClick(find("btnClose"), [this] { close(); });
    m_page.onLoad([this](const QUrl& loaded, WebPage::Load load) { heard(loaded, load); });
    fitPage();
    stage.resized.listen(this, [this] { fitPage(); });
    // Refused as a first page that fails is: once the caller has heard that it opened.
    if (!ui.pageOrigins().allows(address))
        stage.clock().after(owner(), 0ms, [this] { refuse(); });
    else
        m_page.load(address, ui.pageOrigins());
}

Weak<WebView> WebView::open(Stage& stage, UiMgr& ui, const QUrl& address, Node host)
{
    if (!host)
        host = stage.runningScene().node();
    const auto view = View::create<WebView>(stage, ui, address);
    host.addChild(view.node(), webZOrder);
    ui.pageOpened(view);
    return view;
}

void WebView::heard(const QUrl& address, WebPage::Load load)
{
    if (load == WebPage::Load::Ended || isCloseAddress(address))
        return close();
    // The page's other calls to the game: there are none.
    if (address.scheme() == webCloseAddress.scheme())
        return;
    if (load == WebPage::Load::Refused || !m_ui.pageOrigins().allows(address))
        return refuse();
    if (load == WebPage::Load::Succeeded)
        m_loadedOnce = true;
    // Until a page has shown, a failure leaves nothing to look at; after it, the page answers for its own links.
    else if (load == WebPage::Load::Failed && !m_loadedOnce)
        close();
}

void WebView::refuse()
{
    m_ui.showToast(stage().translate("not_yet_open"));
    close();
}

void WebView::fitPage()
{
    m_page.setSize(m_screen.size());
    m_page.setPosition(m_screen.centre());
}

void WebView::onCleanup()
{
    closed.notify();
}

} // namespace quorvel
