// A page of the system's web engine, drawn among the nodes.
#pragma once

#include "stage/Node.h"

#include <QUrl>

namespace quorvel {

// The engine starts with the first page that is made, so a game that opens none never pays for it.
class WebPage : public Node {
public:
    // Each load starts, then stops, succeeds or fails.
    enum class Load { Started, Stopped, Succeeded, Failed };
    using LoadListener = std::function<void(const QUrl& address, Load load)>;

    using Node::Node;
    static WebPage make(Stage& stage, Size size);

    QUrl url() const { return get("url").toUrl(); }
    bool isLoading() const { return get("loading").toBool(); }
    void load(const QUrl& address) const { set("url", address); }
    // Replaces the earlier listener. It may remove the page.
    void onLoad(LoadListener listener) const;
};

// Before the application object is made: the engine draws with the window's graphics only if their contexts are shared
// from the start.
void prepareWebPages();

} // namespace quorvel
