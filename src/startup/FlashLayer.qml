import QtQuick
import Quorvel
import "../ui"

DesignArea {
    Room { name: "login/bg.png" }
    TitleArt { x: 40 }
}
