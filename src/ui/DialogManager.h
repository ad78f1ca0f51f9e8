// Opens dialogs by module path, and keeps one instance of each until it is cleared.
#pragma once

#include "base/Signal.h"
#include "routes/Route.h"
#include "ui/Dialog.h"

#include <map>

namespace quorvel {

class Logger;

// A route, or its path as text.
struct DialogPath : QString {
    DialogPath(const QString& path) : QString(path) {}
    template <class Data>
    DialogPath(Route<Data> route) : QString(route.path)
    {}
};

class DialogManager {
public:
    static constexpr int zOrder = 1000;
    static constexpr int tag = 10;

    DialogManager(Stage& stage, Logger& log) : m_stage(stage), m_log(log) {}

    // From now on the route opens a T, made from the context.
    template <std::derived_from<Dialog> T, class Data, class Context>
    void bind(Route<Data> route, Context& context)
    {
        m_bindings[route.path] = {[&context](const Node& parent) -> Weak<Dialog> {
                                      if constexpr (std::constructible_from<T, Context&, const Node&>)
                                          return View::create<T>(context, parent);
                                      else
                                          return View::create<T>(context);
                                  },
                                  &showAs<T, Data>, &openEmpty<Data>};
    }
    QStringList boundPaths() const;

    // On the running scene. A path that is not bound logs an error and opens nothing.
    template <class Data>
    Weak<Dialog> showDialog(Route<Data> route, const typename Route<Data>::Data& data = {})
    {
        return open({}, route.path, &data);
    }
    // With the record that its opening takes left empty, for a tool that opens every bound dialog. None for a path
    // that is not bound, or whose record cannot be left empty.
    Weak<Dialog> showEmpty(const DialogPath& path);
    template <class Data>
    Weak<Dialog> showSubDialog(const Node& parent, Route<Data> route, const typename Route<Data>::Data& data = {})
    {
        return open(parent, route.path, &data);
    }

    void closeDialog(const Weak<Dialog>& dialog);
    void closeDialog(const DialogPath& path) { closeDialog(getDialog(path)); }
    void clearDialog(const Weak<Dialog>& dialog);
    void clearDialog(const DialogPath& path) { clearDialog(getDialog(path)); }
    void CloseAllDialog();
    void CleanupAllDialog();
    // Also stops every action on the stage.
    void doCleanup();

    bool HaveDialogShow() const;
    // Shown or closed.
    int getDialogCount() const { return int(cached().size()); }
    // The one created last, shown or closed.
    Weak<Dialog> getTopDialog() const;
    Weak<Dialog> getDialog(const DialogPath& path) const;
    bool isDialogExist(const DialogPath& path) const { return bool(getDialog(path)); }

    // What a scene's back key does first. False when there is no dialog to take it.
    bool passBackKey();

    // Every opening, by path, also of one that is not bound.
    Signal<const QString&> opening;

private:
    struct Binding {
        std::function<Weak<Dialog>(const Node& parent)> create;
        void (*show)(Dialog&, const void* data);
        Weak<Dialog> (*showEmpty)(DialogManager&, const QString& path);
    };
    struct Entry {
        Weak<Dialog> dialog;
        bool shown = false;
    };

    template <class T, class Data>
    static void showAs(Dialog& base, const void* data)
    {
        auto& dialog = static_cast<T&>(base);
        if constexpr (!std::same_as<Data, NoData>)
            dialog.onShow(*static_cast<const Data*>(data));
        else if constexpr (requires { dialog.onShow(); })
            dialog.onShow();
    }

    template <class Data>
    static Weak<Dialog> openEmpty(DialogManager& manager, const QString& path)
    {
        if constexpr (std::default_initializable<Data>) {
            const Data empty{};
            return manager.open({}, path, &empty);
        } else {
            return {};
        }
    }

    Weak<Dialog> open(const Node& parent, const QString& path, const void* data);
    std::vector<Weak<Dialog>> cached() const;
    void markShown(const Weak<Dialog>& dialog, bool shown);
    void remove(const Weak<Dialog>& dialog);

    Stage& m_stage;
    Logger& m_log;
    std::map<QString, Binding> m_bindings;
    // In the order of creation.
    std::vector<Entry> m_dialogs;
};

} // namespace quorvel
