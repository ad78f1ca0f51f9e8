import QtQuick

// Where a web page lies on the screen. The page itself is drawn by a program of its own, in a window over this place;
// where no window can lie over the game's (the offscreen platform), the page's pictures are drawn here and the taps
// that fall here are handed to it.
Item {
    id: page

    readonly property string role: "webPage"
    property bool touchable: true

    // The page's picture, where it is drawn here.
    property string shot

    signal tapped(real x, real y)

    Image {
        anchors.fill: parent
        source: page.shot
        cache: false
        asynchronous: false
    }

    TapHandler {
        onTapped: eventPoint => page.tapped(eventPoint.position.x, eventPoint.position.y)
    }
}
