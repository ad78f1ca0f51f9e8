// What nearly every screen uses: toasts, the request overlay, press feedback, tabs and radio groups.
#pragma once

#include "platform/Deployment.h"
#include "stage/View.h"
#include "stage/Widgets.h"
#include "ui/Builders.h"
#include "ui/ImageLoader.h"

#include "ui/Shades.h"
#include <map>
#include <optional>

namespace quorvel {

class AnimationMgr;
class HeadUtils;
class SoundManager;

struct TouchCalls {
    using Call = std::function<void(const Node& touched)>;

    Call beganCall;
    Call movedCall;
    Call endedCall;
    Call canceledCall;
};

struct TabRecord {
    // Takes the tap.
    Node root;
    // The background, and the title.
    Node node;
    Node node2;
    // The background is only shown or hidden; otherwise it is a Picture that gets `bg1` when chosen and `bg2` when not.
    bool isShowHide = false;
    QString bg1;
    QString bg2;
    // The title is a Label whose colour changes; otherwise a Picture that gets `fg1` and `fg2`.
    bool fgTxt = false;
    QString fg1;
    QString fg2;
    Callback callback;

    // For the theme's Tab.
    static TabRecord of(const Node& tab, Callback callback);
    void draw(bool chosen) const;
};

struct LoadingOptions {
    std::optional<Millis> delay;
    // After the delay has removed the layer.
    Callback callFun;
};

// A share of the request overlay: the overlay is up exactly while a share is held. Releasing one share never hides the
// overlay for another; the last one hides it after a fifth of a second, or at once.
class OverlayHold {
public:
    OverlayHold() = default;
    OverlayHold(OverlayHold&& other) noexcept : m_release(std::exchange(other.m_release, {})) {}
    OverlayHold& operator=(OverlayHold&& other) noexcept
    {
        release();
        m_release = std::exchange(other.m_release, {});
        return *this;
    }
    ~OverlayHold() { release(); }

    explicit operator bool() const { return bool(m_release); }
    void release() { release(false); }
    void releaseAtOnce() { release(true); }

private:
    friend class UiMgr;
    using Release = std::function<void(bool atOnce)>;
    explicit OverlayHold(Release release) : m_release(std::move(release)) {}
    void release(bool atOnce)
    {
        if (auto release = std::exchange(m_release, {}))
            release(atOnce);
    }

    Release m_release;
};

class WebView;

// The toast and the overlays belong to the running scene, and go with it.
class UiMgr {
public:
    enum ToastPlace { centre, top };

    static constexpr Millis requestTimeOut = 15s;
    static constexpr int dimmed = shades::dimmed;

    UiMgr(Stage& stage, SoundManager& sound, AnimationMgr& animations, HeadUtils& heads, PageOrigins pageOrigins = {});
    ~UiMgr();
    UiMgr(const UiMgr&) = delete;
    UiMgr& operator=(const UiMgr&) = delete;

    // Replaces the toast that is showing. `about` are the controls and figures that the notice tells of: the bubble
    // leaves its place for the nearest one above or below them where it covers none of them, and stays where it is
    // when the screen has no such room.
    void showToast(const QString& text, ToastPlace place = centre, const std::vector<Node>& about = {});
    // Places the bubble that shows again, as a dialog that opens over it asks.
    void placeToast();
    // A node of the running scene under the dialogs, such as the balance that a notice of chips received tells of;
    // nothing when the scene has none.
    Node onScene(const QString& name) const;

    // Raises the overlay for a request until the share is released, or until its time-out ends the share; a holder
    // that ends the share by a time-out of its own passes none. `cancel`, when given, is what the back key does to the
    // request while it waits. It is the one way to raise the overlay, which blocks the design area.
    [[nodiscard]] OverlayHold holdOverlay(Callback cancel = {}, std::optional<Millis> timeOut = requestTimeOut,
                                          int opacity = 0);
    // The back key while the overlay is up: cancels every request that holds it with a cancel, and hides it when no
    // other share is left. False when there was none to cancel.
    bool cancelWaiting();
    // The back key on a web page: closes the newest still open and on the screen. False when none is.
    bool closePage();
    // The back key hears the page until it goes, with its host or by itself.
    void pageOpened(Weak<WebView> page);
    // Without a text, hides it.
    void showLoading(const std::optional<QString>& text = {}, const LoadingOptions& options = {});

    // The usual button: touch on, press feedback, the click sound, then the callback.
    void onClick(const Node& button, Callback callback) const;
    void playClick() const;

    // Press feedback alone. It replaces the node's handler and leaves its touch switch as it is.
    static void addTouchEventListenerCCS(const Node& node, TouchCalls calls);
    // Nothing is drawn until the first tap.
    static void tabMgrEx(const std::vector<TabRecord>& tabs);
    // Makes a radio group, and returns what tells its chosen box, if any.
    static std::function<CheckBox()> checkBoxMgr(const std::vector<CheckBox>& boxes);

    // See ui/HeadUtils.h.
    void GetUserIcon(const LoadId& id, const QString& url, const Node& target, double scale, Point position,
                     bool upload = false, int zOrder = 0) const;
    // The builders of ui/Builders.h that screens use, on this stage.
    static constexpr auto Text = &quorvel::Text;
    Label createWithSystemFont(const SystemFontText& options = {}) const;
    Node NodeWith9SpriteBG(Size size, Point position, const QString& picture, const QRectF& capInsets = {}) const;
    Node BaseNode() const { return quorvel::BaseNode(m_stage); }
    Picture BaseSprite() const { return quorvel::BaseSprite(m_stage); }
    Node clip(const QString& picture) const { return quorvel::clip(m_stage, picture); }

    // The origins whose pages the web view shows.
    const PageOrigins& pageOrigins() const { return m_pageOrigins; }

private:
    Stage& m_stage;
    SoundManager& m_sound;
    AnimationMgr& m_animations;
    HeadUtils& m_heads;
    const PageOrigins m_pageOrigins;
    // The newest last.
    std::vector<Weak<WebView>> m_pages;
    Node m_toast;
    ToastPlace m_toastPlace = centre;
    std::vector<Node> m_toastAbout;
    void raiseOverlay(int opacity);
    void endHold(int id, bool atOnce);

    Node m_PHPloadingLayer;
    // The shares of the overlay, by number, with what cancels each.
    std::map<int, Callback> m_holds;
    int m_lastHold = 0;
};

} // namespace quorvel
