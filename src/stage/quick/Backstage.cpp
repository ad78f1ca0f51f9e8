#include "stage/quick/Backstage.h"

#include "platform/Resources.h"
#include "stage/quick/Items.h"
#include "stage/quick/NodeState.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QTimer>
#include <QtQuick/private/qquickwindow_p.h>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorvel {
namespace {

constexpr const char* qmlModule = "Quorvel";
constexpr const char* layoutRoot = ":/layouts";
constexpr const char* themeFolder = ":/layouts/ui/theme";
// Textures that no item shows any more are kept up to this size, in case they are wanted again.
constexpr qsizetype textureCacheBytes = 2 << 20;
// What was taken off the stage is given back to the system once nothing more has gone for this long.
constexpr Millis givingBackAfter = 2s;

QUrl urlOf(const QString& resourcePath)
{
    return QUrl("qrc" + resourcePath);
}

// QML types belong to the process, so this runs once however many stages there are.
bool registerTypes()
{
    Backstage::chooseRenderLoop();
    qmlRegisterType<PictureItem>(qmlModule, 1, 0, "Picture");
    qmlRegisterType<SurfaceItem>(qmlModule, 1, 0, "Surface");
    qmlRegisterType<Scroller>(qmlModule, 1, 0, "Scroller");
    qmlRegisterType<TemplateItem>(qmlModule, 1, 0, "Template");
    qmlRegisterSingletonType<StageFacts>(qmlModule, 1, 0, "Stage", [](QQmlEngine* engine, QJSEngine*) {
        return &static_cast<Backstage*>(engine)->facts();
    });
    for (const QFileInfo& file : QDir(themeFolder).entryInfoList({"*.qml"})) {
        const QByteArray name = file.baseName().toLatin1();
        if (name == "Theme")
            qmlRegisterSingletonType(urlOf(file.filePath()), qmlModule, 1, 0, name);
        else
            qmlRegisterType(urlOf(file.filePath()), qmlModule, 1, 0, name);
    }
    return true;
}

// Compiling the theme brings in Qt Quick, which keeps the loading thread busy for a while: begun first, it goes on
// while this thread lists the layouts.
std::unique_ptr<QQmlComponent> beginCompilingTheme(QQmlEngine& engine)
{
    [[maybe_unused]] static const bool registered = registerTypes();
    return std::make_unique<QQmlComponent>(&engine, urlOf(QString(themeFolder) + "/Theme.qml"),
                                           QQmlComponent::Asynchronous);
}

QHash<QString, QUrl> indexLayouts()
{
    QHash<QString, QUrl> files;
    for (QDirIterator each(layoutRoot, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QFileInfo file = each.nextFileInfo();
        if (files.contains(file.baseName()))
            qCritical() << "Two layouts are called" << file.baseName();
        files[file.baseName()] = urlOf(file.filePath());
    }
    return files;
}

} // namespace

void Backstage::chooseRenderLoop()
{
    // Set once: a variable set while another thread reads the environment can pull it out from under that thread.
    if (qgetenv("QSG_RENDER_LOOP") != "basic")
        qputenv("QSG_RENDER_LOOP", "basic");
}

std::unique_ptr<QQuickWindow> Backstage::windowOf(Launch* launch)
{
    if (launch && launch->m_window)
        return std::move(launch->m_window);
    chooseRenderLoop();
    return std::make_unique<QQuickWindow>();
}

Backstage::Backstage(Stage& stage, Resources& resources, QSize frame, Launch* launch)
    : m_stage(stage), m_resources(resources), m_themeCompiling(beginCompilingTheme(*this)),
      m_layoutFiles(indexLayouts()), m_facts(stage), m_fit(ScreenFit::of(frame)), m_ownWindow(windowOf(launch)),
      m_window(*m_ownWindow), m_launchPicture(launch ? std::move(launch->m_picture) : nullptr),
      m_textures(textureCacheBytes), m_root(m_window.contentItem()), m_touches(*this), m_everShown(m_window.isVisible())
{
    setObjectOwnership(&m_facts, CppOwnership);
    loadTheme();
    m_root.setTransformOrigin(QQuickItem::TopLeft);
    m_window.setColor(stage.gallery().color("roomDark"));
    m_window.resize(frame);
    m_window.installEventFilter(this);
    fitToWindow();

    connect(&m_window, &QQuickWindow::sceneGraphInvalidated, this, [this] { forgetTextures(); });
    connect(&m_window, &QQuickWindow::frameSwapped, this, [this] {
        // Frames of the launch's picture are not the game's.
        if (m_launchPicture)
            return;
        if (m_scenesCame && !std::exchange(m_sceneShown, true))
            firstSceneShown();
        m_kept.firstFrameShown();
        m_stage.frameShown.notify();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // A phone's system ends first the apps in the background that hold the most.
        if (state < Qt::ApplicationInactive && !std::exchange(m_inBackground, true))
            forgetUnusedTextures();
        else if (state == Qt::ApplicationActive && std::exchange(m_inBackground, false))
            m_stage.enteredForeground.notify();
    });
    resources.purged.listen(m_lifetime, [this] {
        forgetTextures();
        m_animations.reset();
        loadFonts();
    });
}

Backstage::~Backstage()
{
    m_window.removeEventFilter(this);
    m_window.disconnect(this);
    // Qt Quick deletes some items only later, such as those that a list no longer shows: they go now, while the
    // window and the engine that made them are still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An item that still lives on elsewhere keeps nothing of the stage.
    for (NodeState* state : m_states.values())
        delete state;
}

QVariant Backstage::shown(QLatin1StringView property, const QVariant& value)
{
    static const QLatin1StringView texts[] = {QLatin1StringView("text"), QLatin1StringView("placeholder"),
                                              QLatin1StringView("detail")};
    const bool isText = value.metaType() == QMetaType::fromType<QString>() && std::ranges::count(texts, property);
    return isText ? QVariant(boundText(value.toString())) : value;
}

QVariantMap Backstage::shown(QVariantMap properties)
{
    for (auto property = properties.begin(); property != properties.end(); ++property)
        *property = shown(QLatin1StringView(property.key().toLatin1()), *property);
    return properties;
}

Backstage& Backstage::of(const QObject& object)
{
    return static_cast<Backstage&>(*qmlEngine(&object));
}

void Backstage::loadTheme()
{
    const auto* theme = singletonInstance<QObject*>(qmlTypeId(qmlModule, 1, 0, "Theme"));
    QVariantMap values;
    for (int index = 0; theme && index < theme->metaObject()->propertyCount(); ++index) {
        const QMetaProperty property = theme->metaObject()->property(index);
        const QVariant value = property.read(theme);
        values[property.name()] =
            value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    }
    for (const QString family : {"sans", "serif"})
        QFont::insertSubstitutions(values[family].toString(), values[family + "Fallbacks"].toStringList());
    m_stage.gallery().setTheme(std::move(values));
    m_themeCompiling.reset();
}

// An update may bring fonts; one that bears the name of a family of the theme takes its place.
void Backstage::loadFonts()
{
    for (const int font : std::exchange(m_fonts, {}))
        QFontDatabase::removeApplicationFont(font);
    for (const QString& directory : m_resources.searchPaths()) {
        for (const QFileInfo& file : QDir(directory + "/fonts").entryInfoList({"*.ttf", "*.otf"}, QDir::Files))
            m_fonts.push_back(QFontDatabase::addApplicationFont(file.filePath()));
    }
}

void Backstage::fitToWindow()
{
    m_fit = ScreenFit::of(m_window.size().expandedTo({1, 1}));
    m_root.setScale(m_fit.pixelsPerPoint);
    m_root.setSize(m_fit.visible);
    m_facts.width = m_fit.visible.width();
    m_facts.height = m_fit.visible.height();
    m_facts.marginX = m_fit.ScenePoint().x();
    m_facts.marginY = m_fit.ScenePoint().y();
    m_facts.pixelsPerPoint = m_fit.pixelsPerPoint * m_window.effectiveDevicePixelRatio();
    Q_EMIT m_facts.resized();
    PaintedItem::repaintBelow(m_root);
    m_stage.resized.notify();
}

bool Backstage::isHidden() const
{
    // A window that was never shown is one that tests draw offscreen, and its motion goes on.
    const bool windowHidden = !m_window.isVisible() || m_window.visibility() == QWindow::Minimized;
    return m_inBackground || (m_everShown && windowHidden);
}

bool Backstage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitToWindow();
    if (event->type() == QEvent::Show)
        m_everShown = true;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Back && key.key() != Qt::Key_Escape)
            return false;
        if (key.isAutoRepeat())
            return true;
        // A release without its press is the end of one that another window took, such as a web page's, which has
        // answered it already: it closed the page and gave the keyboard back.
        if (event->type() == QEvent::KeyPress)
            m_backPressed = true;
        else if (std::exchange(m_backPressed, false))
            pressBack();
        return true;
    }
    return m_touches.route(*event);
}

void Backstage::pressBack()
{
    // As on a phone, the first press only puts the keyboard away.
    if (m_touches.endEditing())
        return;
    if (m_stage.takesBackKey && m_stage.takesBackKey())
        return;
    const Weak<Scene> scene = m_stage.runningScene();
    m_stage.backKey.notify();
    if (scene)
        scene->onBackKey();
}

NodeState& Backstage::state(QQuickItem& item)
{
    NodeState*& state = m_states[&item];
    if (!state)
        state = new NodeState(*this, item);
    return *state;
}

NodeState& Backstage::adopt(std::unique_ptr<QQuickItem> item)
{
    item->setParent(&m_wings);
    NodeState& adopted = state(*item.release());
    adopted.setPosition({0, 0});
    return adopted;
}

void Backstage::bury(QQuickItem& item)
{
    item.setParentItem(nullptr);
    item.setParent(&m_wings);
    m_buried.emplace_back(&item);
    if (m_buried.size() == 1)
        m_stage.clock().after(m_lifetime, 0ms, [this] { deleteBuried(); });
}

void Backstage::deleteBuried()
{
    for (const auto& item : std::exchange(m_buried, {}))
        delete item.data();
    m_givingBack.renew();
    m_stage.clock().after(m_givingBack, givingBackAfter, [this] { giveBack(); });
}

// The script engine's garbage, and the heap's free pages, which glibc otherwise keeps for the process: a closed
// screen's are many and scattered, and only the top of the heap would go back by itself.
void Backstage::giveBack()
{
    collectGarbage();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Backstage::clear()
{
    // Deleting a view may remove or detach further nodes.
    while (!m_wings.children().isEmpty()) {
        for (const QObjectList waiting = m_wings.children(); QObject * object : waiting)
            state(static_cast<QQuickItem&>(*object)).remove();
        deleteBuried();
    }
}

QQmlComponent* Backstage::layout(const QString& stem)
{
    const auto [entry, isNew] = m_layouts.try_emplace(stem);
    if (isNew && !m_layoutFiles.contains(stem)) {
        qCritical() << "Missing layout" << stem;
    } else if (isNew) {
        entry->second = std::make_unique<QQmlComponent>(this, m_layoutFiles[stem]);
        if (!entry->second->isReady()) {
            qCritical().noquote() << "Broken layout" << entry->second->errorString();
            entry->second.reset();
        }
    }
    return entry->second.get();
}

Node Backstage::instantiate(QQmlComponent& component, const QVariantMap& properties)
{
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties(shown(properties), component.creationContext()));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (!item || component.isError()) {
        qCritical().noquote() << "Broken layout" << component.url().toString() << component.errorString();
        if (!item)
            return {};
    }
    setObjectOwnership(item, CppOwnership);
    made.release()->setParent(&m_wings);
    return Node(&state(*item));
}

const Json& Backstage::animation(const QString& name)
{
    if (!m_animations)
        m_animations = m_resources.table("animations");
    return (*m_animations)[name];
}

Backstage::Texture Backstage::texture(const QString& key, const std::function<QImage()>& render)
{
    if (const Texture* cached = m_textures.object(key))
        return *cached;
    // Put out of the cache while still on show: the same pixels serve again, rather than a second copy.
    if (Texture shown = m_shownTextures.value(key).lock()) {
        m_textures.insert(key, new Texture(shown), costOf(*shown));
        return shown;
    }
    QImage image = m_kept.find(key);
    if (image.isNull()) {
        image = render();
        m_kept.painted(key, image);
    }
    const Texture made(m_window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    if (made && !key.isEmpty()) {
        m_textures.insert(key, new Texture(made), image.sizeInBytes());
        if (m_shownTextures.size() >= 2 * m_textures.size() + 64)
            m_shownTextures.removeIf([](const auto& entry) { return entry.value().expired(); });
        m_shownTextures.insert(key, made);
    }
    return made;
}

qsizetype Backstage::costOf(const QSGTexture& texture)
{
    const QSize size = texture.textureSize();
    return qsizetype(size.width()) * size.height() * 4;
}

void Backstage::forgetUnusedTextures()
{
    m_textures.clear();
}

// The first scene's first frame becomes the next start's launch picture, unless this edition's is already kept.
void Backstage::firstSceneShown()
{
    const QSize pixels = m_window.size() * m_window.devicePixelRatio();
    if (!m_everShown || !m_kept.lacksLaunchPicture(pixels))
        return;
    // Once the frame has been told of, and before anything has moved on it.
    QTimer::singleShot(0, this, [this] { m_kept.keepLaunchPicture(m_window.grabWindow()); });
}

void Backstage::forgetTextures()
{
    m_textures.clear();
    m_shownTextures.clear();
}

void Backstage::polish()
{
    QQuickWindowPrivate::get(&m_window)->polishItems();
}

} // namespace quorvel
