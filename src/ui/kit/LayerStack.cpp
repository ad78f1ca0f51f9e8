/*
 * Keeps weak references to the layers added to one scene and gives the keypad to the last live one
 * whenever the stack changes. Layers that go by other means are noticed at the next add, removal
 * or back key handled here.
 */
#include "ui/kit/LayerStack.h"

#include "stage/Stage.h"
#include "ui/Builders.h"

namespace quorvel {

KeypadLayer::KeypadLayer(Stage& stage, const QColor& color) : Layer(stage)
{
    const auto sheet = add<Sheet>(color, size());
    sheet.setPosition(centre());
    sheet.setZOrder(-1);
    // Decided at the press and answered after it, so that a layer that inherits the keypad waits for the next press.
    stage.backKey.listen(this, [this] {
        if (m_keypadEnabled && keypadBackFuc && isOnStage())
            this->stage().clock().after(this, 0ms, keypadBackFuc);
    });
}

Weak<KeypadLayer> BaseColorLayer(Stage& stage)
{
    return View::create<KeypadLayer>(stage, COLOR_C4B_TRANS);
}

void LayerStack::addLayerToScene(const Weak<KeypadLayer>& layer, int zOrder, Node scene)
{
    if (!scene)
        scene = m_stage.runningScene().node();
    // The old scene's layers are forgotten, not removed.
    if (std::exchange(m_scene, scene) != scene)
        m_layers.clear();
    scene.addChild(layer.node(), zOrder);
    m_layers.push_back(layer);
    giveKeypadToNewest();
}

void LayerStack::removeLayerFormScene(const Weak<KeypadLayer>& layer)
{
    // The layer is not taken out of m_layers here: giveKeypadToNewest drops the references that
    // have gone dead.
    layer.node().remove();
    giveKeypadToNewest();
}

void LayerStack::keypadBackFuc()
{
    giveKeypadToNewest();
    if (wapBackDeal() || m_layers.empty())
        return;
    const Weak<KeypadLayer> newest = m_layers.back();
    // Copied before the call, since the answer may remove the layer that holds it.
    if (const Callback answer = newest->keypadBackFuc)
        answer();
    else
        removeLayerFormScene(newest);
}

bool LayerStack::wapBackDeal()
{
    const Node page = m_stage.runningScene().node().findIfAny("webPage");
    const bool wasOpen = bool(page);
    page.remove();
    return wasOpen;
}

void LayerStack::giveKeypadToNewest()
{
    std::erase_if(m_layers, [](const Weak<KeypadLayer>& layer) { return !layer; });
    // With A, B and C in the stack only C is enabled; once C is gone, B is.
    for (const Weak<KeypadLayer>& layer : m_layers)
        layer->setKeypadEnabled(layer == m_layers.back());
}

} // namespace quorvel
