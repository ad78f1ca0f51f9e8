// Layers stacked on a scene, of which only the newest answers the back key.
#pragma once

#include "stage/View.h"

namespace quorvel {

// A screen-sized layer, clear or coloured. It ignores the back key until its keypad is enabled.
class KeypadLayer : public Layer {
public:
    explicit KeypadLayer(Stage& stage, const QColor& color = Qt::transparent);

    void setKeypadEnabled(bool enabled) { m_keypadEnabled = enabled; }
    Callback keypadBackFuc;

private:
    bool m_keypadEnabled = false;
};

// A keypad layer that dims what lies beneath it.
Weak<KeypadLayer> BaseColorLayer(Stage& stage);

class LayerStack {
public:
    explicit LayerStack(Stage& stage) : m_stage(stage) {}

    // To the running scene unless another is given. Another scene than the last starts a new stack.
    void addLayerToScene(const Weak<KeypadLayer>& layer, int zOrder = 1, Node scene = {});
    void removeLayerFormScene(const Weak<KeypadLayer>& layer);

    // Closes the web page if one is open; else the newest layer answers, or is removed when it has no answer.
    void keypadBackFuc();
    // Removes the running scene's "webPage"; false when it has none.
    bool wapBackDeal();

private:
    void giveKeypadToNewest();

    Stage& m_stage;
    Node m_scene;
    std::vector<Weak<KeypadLayer>> m_layers; // The newest last.
};

} // namespace quorvel
