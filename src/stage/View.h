// Nodes with code of their own: views, screen-sized layers and scenes.
#pragma once

#include "stage/Node.h"

#include <memory>

namespace quorvel {

// A weak pointer to a view: false once the view's node has been removed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* view) : m_node(view ? Node(*view) : Node()), m_view(view) {}
    template <std::derived_from<T> Derived>
    Weak(const Weak<Derived>& other) : Weak(other.get())
    {}

    explicit operator bool() const { return bool(m_node); }
    T* get() const { return m_node ? m_view : nullptr; }
    T* operator->() const { return m_view; }
    T& operator*() const { return *m_view; }
    bool operator==(const Weak& other) const { return get() == other.get(); }

    // Safe to use whether or not the view is still there.
    const Node& node() const { return m_node; }
    Owner owner() const { return m_node.owner(); }

    template <class Other>
    Weak<Other> as() const
    {
        return dynamic_cast<Other*>(get());
    }

private:
    Node m_node;
    T* m_view = nullptr;
};

// A view made by `create` or by `Node::add` belongs to its node and is deleted, late, after the node is removed.
// A view held as a plain member removes its node when it is destroyed.
class View : public Node {
public:
    explicit View(Stage& stage);
    // The layout's root is the view's node.
    View(Stage& stage, const QString& layoutStem);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    template <std::derived_from<View> T, class... Arguments>
    static Weak<T> create(Arguments&&... arguments)
    {
        auto view = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        const Weak<T> weak(view.get());
        giveToNode(std::move(view));
        return weak;
    }

    Stage& stage() const { return m_stage; }

    // The node has joined the running scene, or is about to leave it. A detached view may enter again.
    virtual void onEnter() {}
    virtual void onExit() {}
    // The node is being removed for good; its handles still work.
    virtual void onCleanup() {}

private:
    View(Stage& stage, const Node& node);
    static void giveToNode(std::unique_ptr<View> view);

    Stage& m_stage;
};

// A view that is always as large as the screen.
class Layer : public View {
public:
    explicit Layer(Stage& stage);
    Layer(Stage& stage, const QString& layoutStem);

    // The layout's root: the 1280 x 720 design area, centred on the screen. Game coordinates are this node's.
    const Node& layout() const { return m_layout; }

private:
    Node m_layout;
};

class Scene : public Layer {
public:
    using Layer::Layer;

    virtual void onBackKey() {}
};

} // namespace quorvel
