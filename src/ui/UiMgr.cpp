#include "ui/UiMgr.h"

#include "core/SoundManager.h"
#include "stage/Action.h"
#include "stage/Animation.h"
#include "stage/Stage.h"
#include "ui/AnimationMgr.h"
#include "ui/HeadUtils.h"
#include "ui/WebView.h"

#include <algorithm>
#include <optional>

namespace quorvel {
namespace {

constexpr int toastZOrder = 10000;
constexpr int overlayZOrder = 1000;
constexpr double toastHeight = 78;
// Between a bubble that gives way and what it gives way to.
constexpr double toastClearance = 4;
constexpr Millis hideDelay = 200ms;
// The overlay's own actions: its removal, after a delay or a hide, and the time-outs of the shares that hold it.
constexpr int removalTag = 1;
constexpr int holdTag = 2;
constexpr double pressedScale = 0.95;
constexpr QColor chosenTitle(255, 255, 255);
constexpr QColor otherTitle(220, 161, 141);

// The height, y up, nearest to `wanted` at which a bubble of `size`, centred across the screen, stays on a screen of
// `screen` and covers none of `subjects`: `wanted` when it covers none already, nothing when no height does.
std::optional<double> clearHeight(double wanted, Size size, Size screen, const std::vector<Rect>& subjects)
{
    const double left = (screen.width() - size.width()) / 2;
    const double right = left + size.width();
    const double height = size.height();
    const auto fits = [&](double y) {
        if (y - height / 2 < -0.5 || y + height / 2 > screen.height() + 0.5)
            return false;
        return std::ranges::none_of(subjects, [&](const Rect& subject) {
            return y + height / 2 > subject.top() && y - height / 2 < subject.bottom() && right > subject.left() &&
                   left < subject.right();
        });
    };
    if (fits(wanted))
        return wanted;
    std::optional<double> best;
    for (const Rect& subject : subjects) {
        for (const double y :
             {subject.bottom() + toastClearance + height / 2, subject.top() - toastClearance - height / 2}) {
            if (fits(y) && (!best || std::abs(y - wanted) < std::abs(*best - wanted)))
                best = y;
        }
    }
    return best;
}

// Where a node stands once it, or the dialog that holds it, has grown to its own size, as a dialog does while it opens.
Rect settledBounds(const Node& node)
{
    const Rect bounds = node.boundsInScene();
    for (Node grower = node; grower.parent(); grower = grower.parent()) {
        const double scale = grower.scale();
        if (scale <= 0 || scale == 1)
            continue;
        const Point pivot = grower.parent().toScene(grower.position());
        return {pivot + (bounds.topLeft() - pivot) / scale, bounds.size() / scale};
    }
    return bounds;
}

// A button that lies under the title, such as the mask that closes the dialog, is its backdrop rather than a control.
void addControls(const Node& node, const Rect& title, std::vector<Rect>& controls)
{
    for (const Node& child : node.children()) {
        if (!child.isShown())
            continue;
        if (child.role() != u"button") {
            addControls(child, title, controls);
            continue;
        }
        if (const Rect bounds = settledBounds(child); !bounds.contains(title.center()))
            controls.push_back(bounds);
        else
            addControls(child, title, controls);
    }
}

// The title and the buttons of each dialog on show, the top one's first, one list to a dialog.
std::vector<std::vector<Rect>> dialogControls(const Node& scene)
{
    std::vector<std::vector<Rect>> dialogs;
    const std::vector<Node> layers = scene.children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Node title = layer->findIfAny("titleTag");
        if (!layer->isShown() || !title || !title.isShown())
            continue;
        // A copy: the list grows under it.
        const Rect titleBounds = settledBounds(title);
        std::vector<Rect> controls{titleBounds};
        addControls(*layer, titleBounds, controls);
        dialogs.push_back(std::move(controls));
    }
    return dialogs;
}

} // namespace

TabRecord TabRecord::of(const Node& tab, Callback callback)
{
    return {.root = tab,
            .node = tab.find("bg"),
            .node2 = tab.find("title"),
            .isShowHide = true,
            .fgTxt = true,
            .callback = std::move(callback)};
}

void TabRecord::draw(bool chosen) const
{
    const QString& background = chosen ? bg1 : bg2;
    // A background that one state hides must come back in the state that has a picture.
    node.setVisible(isShowHide ? chosen : !background.isEmpty());
    if (!isShowHide && !background.isEmpty())
        Picture(node.state()).setPicture(background);
    if (fgTxt)
        Label(node2.state()).setColor(chosen ? chosenTitle : otherTitle);
    else
        Picture(node2.state()).setPicture(chosen ? fg1 : fg2);
}

UiMgr::UiMgr(Stage& stage, SoundManager& sound, AnimationMgr& animations, HeadUtils& heads, PageOrigins pageOrigins)
    : m_stage(stage), m_sound(sound), m_animations(animations), m_heads(heads), m_pageOrigins(std::move(pageOrigins))
{
    // The back key while a request waits ends the wait rather than leaving the screen blocked. A web page lies over
    // everything of its host, so the key closes the page alone and leaves the dialog under it.
    stage.takesBackKey = [this] { return cancelWaiting() || closePage(); };
}

UiMgr::~UiMgr()
{
    m_stage.takesBackKey = {};
}

void UiMgr::showToast(const QString& text, ToastPlace place, const std::vector<Node>& about)
{
    const Node scene = m_stage.runningScene().node();
    if (!scene)
        return;
    m_toast.remove();
    m_toast = m_stage.load("Toast", {{"text", text}});
    scene.addChild(m_toast, toastZOrder);

    m_toastPlace = place;
    m_toastAbout = about;
    placeToast();
    m_toast.setScale(0.2);
    m_toast.run(sequence(scaleTo(100ms, 1), delay(1500ms), fadeOut(500ms), removeSelf()));
}

void UiMgr::placeToast()
{
    const Node scene = m_toast.parent();
    if (!scene)
        return;
    // A bubble of several lines hangs lower, to stay on the screen. On a screen taller than the design the written
    // distance shrinks below half a bubble, so the whole bubble is kept in view.
    const double extraLines = std::max(m_toast.height() - toastHeight, 0.0);
    const double fromTop =
        std::max((toastHeight * m_stage.fit().scaleSlector() + extraLines) / 2, m_toast.height() / 2);
    std::vector<Rect> subjects;
    for (const Node& subject : m_toastAbout) {
        if (subject.isShown())
            subjects.push_back(settledBounds(subject));
    }
    const double written = m_toastPlace == top ? scene.height() - fromTop : scene.height() / 2;
    const Size screen = scene.size();
    // What the notice tells of is kept clear first; then, where there is room, the titles and buttons of the dialogs
    // on show, all of them, else the top one's.
    const std::vector<std::vector<Rect>> dialogs = dialogControls(scene);
    std::vector<std::vector<Rect>> tries;
    if (!dialogs.empty()) {
        std::vector<Rect> everything = subjects;
        for (const std::vector<Rect>& controls : dialogs)
            everything.insert(everything.end(), controls.begin(), controls.end());
        tries.push_back(std::move(everything));
        std::vector<Rect> topmost = subjects;
        topmost.insert(topmost.end(), dialogs.front().begin(), dialogs.front().end());
        tries.push_back(std::move(topmost));
    }
    tries.push_back(subjects);
    double height = written;
    for (const std::vector<Rect>& avoided : tries) {
        if (const std::optional<double> clear = clearHeight(written, m_toast.size(), screen, avoided)) {
            height = *clear;
            break;
        }
    }
    m_toast.setPosition(scene.width() / 2, height);
}

bool UiMgr::closePage()
{
    std::erase_if(m_pages, [](const Weak<WebView>& page) { return !page; });
    // A page inside a dialog that was put away lives on unseen: the key is for what the player sees.
    const auto shown = std::find_if(m_pages.rbegin(), m_pages.rend(),
                                    [](const Weak<WebView>& page) { return page.node().isOnStage(); });
    if (shown == m_pages.rend())
        return false;
    const Weak<WebView> newest = *shown;
    m_pages.erase(std::next(shown).base());
    newest->close();
    return true;
}

void UiMgr::pageOpened(Weak<WebView> page)
{
    std::erase_if(m_pages, [](const Weak<WebView>& open) { return !open; });
    m_pages.push_back(std::move(page));
}

Node UiMgr::onScene(const QString& name) const
{
    const Node scene = m_stage.runningScene().node();
    return scene ? scene.findIfAny(name) : Node();
}

void UiMgr::raiseOverlay(int opacity)
{
    // A removal under way is called off: the overlay stays for what holds it now.
    m_PHPloadingLayer.stopActions(removalTag);
    const Node scene = m_stage.runningScene().node();
    if (!scene || m_PHPloadingLayer)
        return;
    m_PHPloadingLayer = m_stage.load("PHPLoading", {{"dimming", opacity}});
    scene.addChild(m_PHPloadingLayer, overlayZOrder);
    const Animation spinner = m_PHPloadingLayer.add<Animation>("hw_loading_zong");
    spinner.setPosition(designCentre);
    spinner.loop("biaoqian_haiwai_loading");
}

OverlayHold UiMgr::holdOverlay(Callback cancel, std::optional<Millis> timeOut, int opacity)
{
    const int id = ++m_lastHold;
    m_holds.emplace(id, std::move(cancel));
    raiseOverlay(opacity);
    if (timeOut)
        m_PHPloadingLayer.after(
            *timeOut, [this, id] { endHold(id, false); }, holdTag);
    return OverlayHold([this, id](bool atOnce) { endHold(id, atOnce); });
}

void UiMgr::endHold(int id, bool atOnce)
{
    if (!m_holds.erase(id) || !m_holds.empty())
        return;
    if (atOnce)
        m_PHPloadingLayer.remove();
    else
        m_PHPloadingLayer.run(sequence(delay(hideDelay), removeSelf()), removalTag);
}

bool UiMgr::cancelWaiting()
{
    std::vector<Callback> cancels;
    for (auto hold = m_holds.begin(); hold != m_holds.end();) {
        if (hold->second) {
            cancels.push_back(std::move(hold->second));
            hold = m_holds.erase(hold);
        } else {
            ++hold;
        }
    }
    if (cancels.empty())
        return false;
    if (m_holds.empty())
        m_PHPloadingLayer.remove();
    // Each cancel ends its request, whose share is gone already; one may start another request.
    for (const Callback& cancel : cancels)
        cancel();
    return true;
}

void UiMgr::showLoading(const std::optional<QString>& text, const LoadingOptions& options)
{
    const Node scene = m_stage.runningScene().node();
    if (!scene)
        return;
    const Node layer = m_animations.runLoading(text.value_or(QString()), scene, !text);
    if (!options.delay)
        return;
    layer.after(*options.delay, [this, callFun = options.callFun] {
        showLoading();
        if (callFun)
            callFun();
    });
}

void UiMgr::onClick(const Node& button, Callback callback) const
{
    button.setTouchEnabled(true);
    addTouchEventListenerCCS(button, {.endedCall = [this, callback = std::move(callback)](const Node&) {
                                 playClick();
                                 if (callback)
                                     callback();
                             }});
}

void UiMgr::playClick() const
{
    m_sound.playSound("sound_hall_click");
}

void UiMgr::addTouchEventListenerCCS(const Node& node, TouchCalls calls)
{
    node.setTouchHandler([node, calls = std::move(calls)](const Touch& touch) {
        if (touch.phase != Touch::Phase::Moved)
            node.setScale(touch.phase == Touch::Phase::Began ? pressedScale : 1);
        const std::array byPhase{&calls.beganCall, &calls.movedCall, &calls.endedCall, &calls.canceledCall};
        if (const TouchCalls::Call& wanted = *byPhase[size_t(touch.phase)])
            wanted(node);
    });
}

void UiMgr::tabMgrEx(const std::vector<TabRecord>& tabs)
{
    const auto group = std::make_shared<const std::vector<TabRecord>>(tabs);
    for (const TabRecord& tab : *group) {
        tab.root.onTap([group, &tab] {
            tab.draw(true);
            if (tab.callback)
                tab.callback();
            for (const TabRecord& other : *group) {
                if (&other != &tab)
                    other.draw(false);
            }
        });
    }
}

std::function<CheckBox()> UiMgr::checkBoxMgr(const std::vector<CheckBox>& boxes)
{
    for (const CheckBox& box : boxes) {
        if (box.isChecked())
            box.setEnabled(false);
        box.onToggled([boxes, box](bool checked) {
            if (!checked)
                return;
            for (const CheckBox& each : boxes) {
                each.setEnabled(each != box);
                each.setChecked(each == box);
            }
        });
    }
    return [boxes] {
        const auto chosen = std::ranges::find_if(boxes, &CheckBox::isChecked);
        return chosen == boxes.end() ? CheckBox() : *chosen;
    };
}

void UiMgr::GetUserIcon(const LoadId& id, const QString& url, const Node& target, double scale, Point position,
                        bool upload, int zOrder) const
{
    m_heads.GetUserIcon(id, url, target, scale, position, upload, zOrder);
}

Label UiMgr::createWithSystemFont(const SystemFontText& options) const
{
    return quorvel::createWithSystemFont(m_stage, options);
}

Node UiMgr::NodeWith9SpriteBG(Size size, Point position, const QString& picture, const QRectF& capInsets) const
{
    return quorvel::NodeWith9SpriteBG(m_stage, size, position, picture, capInsets);
}

} // namespace quorvel
