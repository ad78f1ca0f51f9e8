// A web page among the nodes, shown by a program of its own that ends with the page.
#pragma once

#include "platform/Deployment.h"
#include "stage/Node.h"

#include <QImage>
#include <QUrl>

namespace quorvel {

// The node is where the page lies. The page program starts with the first load and ends when the node goes, and with
// it the web engine and everything it held.
class WebPage : public Node {
public:
    // Each load starts, then stops, succeeds or fails. A navigation that the page program stopped because the origins
    // do not allow it is refused, before anything is asked of its address. Ended: the page's own close control, or the
    // program ended by itself.
    enum class Load { Started, Stopped, Succeeded, Failed, Refused, Ended };
    using LoadListener = std::function<void(const QUrl& address, Load load)>;

    using Node::Node;
    static WebPage make(Stage& stage, Size size);

    QUrl url() const;
    bool isLoading() const;
    // The page program goes only to the origins given with the first load.
    void load(const QUrl& address, const PageOrigins& origins = {}) const;
    // Replaces the earlier listener. It may remove the page.
    void onLoad(LoadListener listener) const;

    // The last picture of the page that the program sent, and asks for a new one. Where no window can lie over the
    // game's (the offscreen platform), the pictures are drawn in the page's place as they come.
    QImage picture() const;
    // The process of the page program, or 0 when none runs.
    qint64 processId() const;
};

} // namespace quorvel
