import QtQuick

// Where a web page lies on the screen. The page itself is drawn by a program of its own, in a window over this place;
// where no window can lie over the game's (the offscreen platform), the taps that fall here are handed to it.
Item {
    id: page

    readonly property string role: "webPage"
    property bool touchable: true

    signal tapped(real x, real y)

    TapHandler {
        onTapped: eventPoint => page.tapped(eventPoint.position.x, eventPoint.position.y)
    }
}
