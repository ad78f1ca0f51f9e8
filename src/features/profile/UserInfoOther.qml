import QtQuick
import Quorvel

ProfileCard {
    caption: "user_info_other_title"

    Row {
        objectName: "pnlActions"
        x: 320
        y: 436
        spacing: 16

        Button { objectName: "btnAddFriend"; width: 250; height: 66; look: "gold"; caption: "user_info_add_friend"; size: 26 }
        Button { objectName: "btnDelFriend"; width: 250; height: 66; look: "red"; caption: "user_info_del_friend"; size: 26 }
    }
}
