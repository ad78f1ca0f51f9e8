import QtQuick
import QtWebView

// Compiling this starts the web engine, so nothing loads it before the first page opens.
Item {
    id: page

    property alias url: view.url
    readonly property bool loading: view.loading
    // The stage lets the page take its own touches, keys and wheel.
    readonly property string role: "webPage"
    property bool touchable: true

    signal loadReported(url address, int status)

    WebView {
        id: view
        anchors.fill: parent
        onLoadingChanged: request => page.loadReported(request.url, request.status)
    }
}
