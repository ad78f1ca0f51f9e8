/*
 * Swaps scenes by path: bind() fills the factories, and replaceScene() looks one up, builds the
 * scene and hands it to the stage.
 */
#include "services/AppBase.h"

#include "stage/Action.h"
#include "ui/UiServices.h"

namespace quorvel {
namespace {

constexpr int curtainZOrder = 20000;

} // namespace

QStringList AppBase::boundPaths() const
{
    QStringList paths;
    for (const auto& [path, factory] : m_factories)
        paths.append(path);
    return paths;
}

void AppBase::clearDialogs()
{
    m_services.dialogs.CleanupAllDialog();
}

void AppBase::replaceScene(const QString& path, const void* data, const SceneTransition& transition)
{
    opening.notify(path);
    const auto factory = m_factories.find(path);
    if (factory == m_factories.end()) {
        m_services.log.e("No scene is bound to", path);
        return;
    }
    const Weak<Scene> scene = factory->second(data);
    // The curtain has the new scene's size and lies over it, then fades out and removes itself. A
    // time of 0 shows the scene at once.
    if (transition.time > 0ms) {
        const Sheet curtain = Sheet::make(m_services.stage, transition.color, scene->size());
        curtain.setPosition(scene->centre());
        scene->addChild(curtain, curtainZOrder);
        curtain.run(sequence(fadeOut(transition.time), removeSelf()));
    }
    // Set before the switch, so that isRunning() already answers for the new scene while the stage
    // changes over.
    m_scene = scene;
    m_scenePath = path;
    m_services.stage.replaceScene(scene);
}

} // namespace quorvel
