// What screens may ask of the application: another scene, a restart, the end.
#pragma once

#include "base/Signal.h"
#include "routes/Route.h"
#include "stage/View.h"

#include <map>

namespace quorvel {

struct UiServices;

// The new scene emerges from this colour.
struct SceneTransition {
    Millis time = 0ms;
    QColor color = Qt::black;
};

class AppBase {
public:
    explicit AppBase(UiServices& services) : m_services(services) {}

    // From now on the route shows a T, made from the context and, if it has one, the route's record.
    template <std::derived_from<Scene> T, class Data, class Context>
    void bind(SceneRoute<Data> route, Context& context)
    {
        m_factories[route.path] = [&context]([[maybe_unused]] const void* data) -> Weak<Scene> {
            if constexpr (std::same_as<Data, NoData>)
                return View::create<T>(context);
            else
                return View::create<T>(context, *static_cast<const Data*>(data));
        };
    }
    QStringList boundPaths() const;

    // The new scene is running when this returns. A path that is not bound logs an error and leaves the old one.
    template <class Data>
    void enterScene(SceneRoute<Data> route, const typename SceneRoute<Data>::Data& data = {},
                    const SceneTransition& transition = {})
    {
        replaceScene(route.path, &data, transition);
    }
    // The same for a table, after every dialog has been cleared.
    template <class Data>
    void runGameScene(SceneRoute<Data> route, const typename SceneRoute<Data>::Data& data = {},
                      const SceneTransition& transition = {})
    {
        clearDialogs();
        enterScene(route, data, transition);
    }

    // Whether the running scene was opened by that route.
    template <class Data>
    bool isRunning(SceneRoute<Data> route) const
    {
        return m_scene && m_scenePath == QLatin1String(route.path);
    }

    // Both take effect once the current callback has returned. A restart builds every service anew.
    void exit() const { exitWanted.notify(); }
    void restart() const { restartWanted.notify(); }

    Signal<> exitWanted;
    Signal<> restartWanted;
    // By path, before the scene is built.
    Signal<const QString&> opening;

private:
    void clearDialogs();
    void replaceScene(const QString& path, const void* data, const SceneTransition& transition);

    UiServices& m_services;
    std::map<QString, std::function<Weak<Scene>(const void*)>> m_factories;
    Weak<Scene> m_scene;
    QString m_scenePath;
};

} // namespace quorvel
