import QtQuick
import Quorvel
import "../ui"

DesignArea {
    Room { name: "login/bg.png" }
    TitleArt { x: 40 }

    Surface {
        objectName: "bg1"
        x: 750
        y: 76
        width: 460
        height: 568
        look: "dialog"

        Item {
            objectName: "imgIcon"
            width: parent.width
            height: 190

            Picture { x: 120; y: -34; width: 220; height: 220; name: "effect/glow"; tint: Theme.gold; opacity: 0.45 }
            Icon { x: 178; y: 20; size: 104; name: "table/crown" }
            Label { x: 20; y: 122; width: 420; height: 56; caption: "login_welcome"; size: 36; bold: true; serif: true; color: Theme.gold }
        }
    }
    SignInButton { objectName: "btnGuess"; y: 282; emblem: "login/emblem_guest.png"; label: "login_guest"; hasBonus: false }
    SignInButton { objectName: "btnFB"; y: 400; look: "blue"; emblem: "login/emblem_facebook.png"; label: "login_facebook" }
    SignInButton { objectName: "btnLine"; y: 518; look: "green"; emblem: "login/emblem_line.png"; label: "login_line" }

    Item {
        objectName: "testLogin"
        x: 20
        y: 16
        visible: false

        EditBox { objectName: "testId"; width: 240; limit: 10 }
        Button { objectName: "btnTest"; x: 252; width: 160; height: 60; look: "purple"; caption: "txt_confirm" }
    }
    FullScreen {
        Label { objectName: "version"; x: 20; anchors.bottom: parent.bottom; anchors.bottomMargin: 12; size: 28; color: "white" }
    }
}
