import QtQuick
import Quorvel

ProfileCard {
    caption: "user_info_my_title"

    RoundButton { objectName: "btnHead"; x: 206; y: 196; width: 56; look: "gold"; glyph: "📷" }
    // The row for the own profile's controls: rename, sex, VIP and SVIP, the backpack and the share card.
    Row {
        objectName: "pnlActions"
        x: 320
        y: 436
        spacing: 16
    }
}
