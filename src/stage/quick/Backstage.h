// The Qt Quick side of the stage: the window, the QML engine, and the state kept for items.
#pragma once

#include "base/Utf8.h"
#include "stage/KeptPictures.h"
#include "stage/Launch.h"
#include "stage/Stage.h"
#include "stage/quick/TouchRouter.h"

#include <QCache>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>

namespace quorvel {

// What a layout may know of the stage. In QML it is the singleton `Stage`.
class StageFacts : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width MEMBER width NOTIFY resized)
    Q_PROPERTY(double height MEMBER height NOTIFY resized)
    Q_PROPERTY(double marginX MEMBER marginX NOTIFY resized)
    Q_PROPERTY(double marginY MEMBER marginY NOTIFY resized)
    // Of the screen, in a design point: what a motion must move by to show at all.
    Q_PROPERTY(double pixelsPerPoint MEMBER pixelsPerPoint NOTIFY resized)
    Q_PROPERTY(int edition MEMBER edition NOTIFY retranslated)

public:
    explicit StageFacts(Stage& stage) : m_stage(stage) {}

    // Taking the edition makes a binding follow a change of language.
    Q_INVOKABLE QString translate(const QString& key, int /*edition*/) const { return m_stage.translate(key); }
    Q_INVOKABLE double widthOf(const QString& text, const QFont& font) const
    {
        return QFontMetricsF(font).size(0, boundText(text)).width();
    }

    double width = 0;
    double height = 0;
    double marginX = 0;
    double marginY = 0;
    double pixelsPerPoint = 1;
    int edition = 0;

Q_SIGNALS:
    void resized();
    void retranslated();

private:
    Stage& m_stage;
};

class Backstage : public QQmlEngine {
public:
    using Texture = std::shared_ptr<QSGTexture>;

    // Every text on its way to an item passes here, bounded before anything lays it out or measures it.
    static QVariant shown(QLatin1StringView property, const QVariant& value);
    static QVariantMap shown(QVariantMap properties);

    // With a launch, its window and its picture are taken over; the picture stays until the first scene comes.
    Backstage(Stage& stage, Resources& resources, QSize frame, Launch* launch);
    ~Backstage() override;

    // One thread runs everything, drawing included. Before the first window is made.
    static void chooseRenderLoop();

    // For an item that a layout made.
    static Backstage& of(const QObject& object);

    Stage& stage() const { return m_stage; }
    QQuickWindow& window() { return m_window; }
    // The parent of the running scene, measured in design points.
    QQuickItem& root() { return m_root; }
    // Holds the items that are in no tree.
    QObject& wings() { return m_wings; }
    const ScreenFit& fit() const { return m_fit; }
    StageFacts& facts() { return m_facts; }
    TouchRouter& touches() { return m_touches; }

    NodeState& state(QQuickItem& item);
    NodeState* existingState(const QQuickItem& item) const { return m_states.value(&item); }
    void forget(const QQuickItem& item) { m_states.remove(&item); }
    // Makes a node, at the origin, of an item that is in no tree.
    NodeState& adopt(std::unique_ptr<QQuickItem> item);
    // Takes the item off the stage now and deletes it after the current callback.
    void bury(QQuickItem& item);
    void clear();
    // A scene has come: the launch's picture goes.
    void sceneCame()
    {
        m_scenesCame = true;
        m_launchPicture.reset();
    }

    QQmlComponent* layout(const QString& stem);
    Node instantiate(QQmlComponent& component, const QVariantMap& properties = {});
    const Json& animation(const QString& name);

    // An empty key is not cached.
    Texture texture(const QString& key, const std::function<QImage()>& render);
    // Those on show stay, and are found again by their keys.
    void forgetUnusedTextures();
    KeptPictures& kept() { return m_kept; }
    // Lets layouts settle, as they would before a frame.
    void polish();
    // The window was shown and is now hidden or minimised, or the app has gone to the background.
    bool isHidden() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void loadTheme();
    void loadFonts();
    void fitToWindow();
    void pressBack();
    void deleteBuried();
    void giveBack();
    static qsizetype costOf(const QSGTexture& texture);
    void forgetTextures();
    void firstSceneShown();
    static std::unique_ptr<QQuickWindow> windowOf(Launch* launch);

    Stage& m_stage;
    Resources& m_resources;
    Lifetime m_lifetime;
    QHash<const QQuickItem*, NodeState*> m_states;
    std::unique_ptr<QQmlComponent> m_themeCompiling;
    QHash<QString, QUrl> m_layoutFiles;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_layouts;
    std::optional<QHash<QString, Json>> m_animations;
    std::vector<int> m_fonts;
    StageFacts m_facts;
    ScreenFit m_fit;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QQuickWindow& m_window;
    std::unique_ptr<QQuickItem> m_launchPicture;
    bool m_scenesCame = false;
    bool m_sceneShown = false;
    QCache<QString, Texture> m_textures;
    // Every texture made, for as long as something shows it, whether or not the cache still holds it.
    QHash<QString, std::weak_ptr<QSGTexture>> m_shownTextures;
    KeptPictures m_kept;
    QQuickItem m_root;
    QObject m_wings;
    TouchRouter m_touches;
    std::vector<QPointer<QQuickItem>> m_buried;
    Lifetime m_givingBack;
    bool m_inBackground = false;
    bool m_everShown = false;
    // The back key went down in this window.
    bool m_backPressed = false;
};

} // namespace quorvel
