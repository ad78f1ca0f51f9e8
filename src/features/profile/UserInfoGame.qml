import QtQuick
import Quorvel

// A seat's profile at a three-card or hold'em table: the hands played, the win rate, the best hand, and the faces
// of the own seat or the props to throw at another player.
ProfileCard {
    caption: "user_info_game_title"
    statistics: false

    Repeater {
        model: [["user_info_playcnt", "txtPlayCnt"], ["user_info_win_percent", "txtWinPercent"]]

        Surface {
            x: 320 + index * 192
            y: 226
            width: 180
            height: 92
            look: "row"

            Label { x: 12; y: 8; width: 156; height: 32; size: 22; color: Theme.muted; caption: modelData[0]; horizontalAlignment: Text.AlignLeft }
            Label { objectName: modelData[1]; x: 12; y: 42; width: 156; height: 44; size: 30; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        }
    }
    Surface {
        objectName: "imgBestHand"
        x: 704
        y: 226
        width: 208
        height: 156
        look: "row"

        Label { x: 8; y: 4; width: 192; height: 30; size: 20; color: Theme.muted; caption: "user_info_best_hand" }
        Item { objectName: "pnlCards"; x: 0; y: 36; width: 208; height: 120 }
    }
    Row {
        objectName: "pnlActions"
        x: 320
        y: 330
        spacing: 16

        Button { objectName: "btnAddFriend"; width: 250; height: 60; look: "gold"; caption: "user_info_add_friend"; size: 26 }
        Button { objectName: "btnDelFriend"; width: 250; height: 60; look: "red"; caption: "user_info_del_friend"; size: 26 }
    }
    Item { objectName: "pnlFaceTitle"; x: 320; y: 392; width: 592; height: 36 }
    Scroller { objectName: "lvFace"; x: 320; y: 432; width: 592; height: 88; horizontal: true; spacing: 8 }

    Template {
        objectName: "pnlFaceItem"

        Pressable {
            width: 84
            height: 84

            Picture { objectName: "bg"; anchors.fill: parent }
            Picture { objectName: "img"; anchors.centerIn: parent; width: 96; height: 96 }
        }
    }
}
