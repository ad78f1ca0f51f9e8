/*
 * Hands window, layout and picture work to the backstage, and keeps the running scene and the
 * translator itself. A new scene joins the root only once the old one's node is removed, and
 * `sceneChanged` follows last. Clearing takes the same path with no scene, then empties the
 * backstage.
 */
#include "stage/Stage.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/NodeState.h"

namespace quorvel {
namespace {

using Dimmed = std::vector<std::pair<QQuickItem*, double>>;

// Makes everything transparent that neither is a chosen node nor holds one.
void dimOthers(QQuickItem& item, const std::vector<Node>& chosen, Dimmed& dimmed)
{
    bool holdsChosen = false;
    for (const Node& node : chosen) {
        // A chosen node ends the descent, so its whole subtree keeps its look.
        if (node && &node.state()->item == &item)
            return;
        holdsChosen = holdsChosen || (node && item.isAncestorOf(&node.state()->item));
    }
    if (holdsChosen) {
        for (QQuickItem* child : item.childItems())
            dimOthers(*child, chosen, dimmed);
    } else {
        // Opacity multiplies down the tree, so one entry hides the whole branch and its children
        // need no record.
        dimmed.emplace_back(&item, item.opacity());
        item.setOpacity(0);
    }
}

} // namespace

Stage::Stage(Clock& clock, Resources& resources, QSize frame, Launch* launch)
    : m_clock(clock), m_gallery(resources, [this](const QString& key) { return translate(key); }),
      m_backstage(std::make_unique<Backstage>(*this, resources, frame, launch))
{}

Stage::~Stage()
{
    clear();
}

QWindow& Stage::window() const
{
    return m_backstage->window();
}

const ScreenFit& Stage::fit() const
{
    return m_backstage->fit();
}

void Stage::setTranslator(Owner owner, Gallery::Translator translator)
{
    m_translatorOwner = std::move(owner);
    m_translator = std::move(translator);
    retranslate();
}

QString Stage::translate(const QString& key) const
{
    // Once the owner has gone the translator may refer to dead objects, so the key itself is
    // returned.
    return m_translatorOwner.alive() ? m_translator(key) : key;
}

void Stage::retranslate()
{
    ++m_backstage->facts().edition;
    Q_EMIT m_backstage->facts().retranslated();
}

void Stage::forgetUnusedPictures()
{
    m_backstage->forgetUnusedTextures();
}

void Stage::keepFirstPictures(const QString& ground, const QString& folder, const QString& edition, Millis patience)
{
    m_backstage->kept().open(ground, folder, edition);
    // Drops the timer of an earlier call, which could otherwise close this keeping too soon.
    m_keeping.renew();
    m_clock.after(m_keeping, patience, [this] { m_backstage->kept().close(); });
}

Node Stage::load(const QString& stem, const QVariantMap& properties)
{
    QQmlComponent* layout = m_backstage->layout(stem);
    return layout ? m_backstage->instantiate(*layout, properties) : Node();
}

bool Stage::preload(const QString& stem)
{
    return m_backstage->layout(stem) != nullptr;
}

void Stage::replaceScene(const Weak<Scene>& scene)
{
    // The old scene's exit may itself have replaced the scene.
    for (Node old; m_scene && m_scene.node() != old;) {
        // Each turn removes one scene; `m_scene` turns false with its node, which ends the loop.
        old = m_scene.node();
        old.remove();
    }
    m_scene = scene;
    if (scene) {
        scene->state()->attachTo(m_backstage->root());
        m_backstage->sceneCame();
    }
    sceneChanged.notify();
}

void Stage::clear()
{
    replaceScene({});
    m_backstage->clear();
}

QImage Stage::capture(const std::vector<Node>& nodes)
{
    Dimmed dimmed;
    if (!nodes.empty())
        dimOthers(m_backstage->root(), nodes, dimmed);
    QImage image = m_backstage->window().grabWindow();
    for (const auto& [item, opacity] : dimmed)
        item->setOpacity(opacity);
    // An image 2560 pixels wide for a visible width of 1280 gets the ratio 2, and so measures 1280
    // points.
    image.setDevicePixelRatio(image.width() / visibleSize().width());
    return image;
}

} // namespace quorvel
