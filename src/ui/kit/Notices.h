// Notices and spinners beside the standard toast and request overlay.
#pragma once

#include "stage/View.h"

namespace quorvel {

class SoundManager;

// A banner at the top of the running scene, for four seconds. Banners pile up.
void toastTop(Stage& stage, const QString& text);
// A red line at the centre of the screen, for two and a half seconds.
void Toast(const QString& text, const Node& parent);

// A small bubble that pops up and, when tapped, shrinks away. It starts hidden.
class MinTip : public View {
public:
    struct Config {
        QString des;
        double maxWidth = 500;
        std::optional<Millis> delay; // It hides by itself after this long.
    };

    MinTip(Stage& stage, const Config& config);
    // Ignored while the bubble pops or shrinks.
    void showTs(bool shown);

private:
    std::optional<Millis> m_delay;
    bool m_moving = false;
};

Weak<MinTip> showMinTs(Stage& stage, const MinTip::Config& config);

// Dims and blocks the running scene's layout under the sign-in animation, or with `close` frees it.
void onLoading(Stage& stage, bool close = false);

// Coins rain from the top of the running scene.
void addFullScreenGold(Stage& stage, SoundManager& sound);

// A spinner at the centre of a node, and its removal.
Node addCircle(const Node& node);
void removeCircle(const Node& node);

// One spinner at a time over the running scene, which gives up after six seconds.
class RequestSpinner {
public:
    // `notify` tells the player that a request has timed out.
    RequestSpinner(Stage& stage, Callback notify) : m_stage(stage), m_notify(std::move(notify)) {}

    void addReqAction(Callback onTimeOut = {}, Callback onRemoved = {});
    // The same, with a layer on the node that blocks touches for as long as the spinner turns.
    void addReqActionLayer(const Node& node, int zOrder = 1000, Callback onTimeOut = {});
    void removeReqAction();

private:
    Stage& m_stage;
    Callback m_notify;
    Callback m_onRemoved;
    Node m_spinner;
    Lifetime m_request;
};

} // namespace quorvel
