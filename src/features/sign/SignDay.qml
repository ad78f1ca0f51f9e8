import QtQuick
import Quorvel

// What a day cell of the seven-day card shows: its label, the picture and chips of its reward, the claimable mark, and
// once claimed its ring and grey cover.
Item {
    id: day

    property bool big: false

    Surface { anchors.fill: parent; look: day.big ? "plate" : "row" }
    // The label leaves the top right corner to the claimable mark.
    Label { objectName: "dayTxt"; x: 6; y: 8; width: parent.width - 42; height: 34; size: 24; bold: true; color: "white" }
    Picture {
        objectName: "moneyPic"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: day.big ? 120 : 84
        height: width
        name: day.big ? "table/money_bag" : "icon/coin"
    }
    Label { objectName: "money"; x: 6; y: parent.height - 50; width: parent.width - 12; height: 40; size: 26; bold: true; color: Theme.amount }
    Surface { objectName: "Image_hui"; anchors.fill: parent; look: "well"; visible: false }
    Picture {
        objectName: "circle"
        anchors.centerIn: parent
        width: 96
        height: 96
        name: "icon/check"
        visible: false
    }
    Picture {
        objectName: "Image_tip"
        x: parent.width - 26
        y: -16
        width: 44
        height: 44
        name: "icon/sparkle"
        visible: false
    }
}
