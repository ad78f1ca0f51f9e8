import QtQuick
import QtQuick.Timeline
import Quorvel

// What every kind of named animation is built on. The stage drives `frame` from 0 to 100 over a movement's length.
Item {
    id: motion

    property string animation
    property string movement
    property real frame: 0
    property alias keyframes: timeline.keyframeGroups

    // What the tables in res/animations may configure, in every kind.
    property string picture
    property string caption
    property string text: caption ? Stage.translate(caption, Stage.edition) : ""
    property color color: Theme.amount
    property real size: 140

    Timeline {
        id: timeline
        enabled: true
        endFrame: 100
        currentFrame: motion.frame
    }
}
