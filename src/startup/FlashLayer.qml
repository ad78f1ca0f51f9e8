import QtQuick
import Quorvel
import "../ui"

DesignArea {
    Room { name: "login/bg.png" }
    TitleArt { x: 40 }

    // The right half says that the game is loading, as the update screens do.
    Label {
        objectName: "Text_des"
        x: 704
        y: 440
        width: 520
        height: 110
        size: 30
        bold: true
        wrap: true
        caption: "startup_loading"
    }
}
