import QtQuick
import Quorvel

DesignArea {
    Room {}

    Label { objectName: "endpoint"; x: 40; y: 60; width: 1200; height: 50; size: 32; bold: true; color: Theme.amount }
    Label { objectName: "deviceId"; x: 40; y: 116; width: 1200; height: 40; color: Theme.muted }
    Scroller { objectName: "servers"; x: 170; y: 190; width: 940; height: 320; columns: 3; spacing: 28; padding: 10 }
    Button { objectName: "btnStart"; x: 500; y: 560; width: 280; caption: "txt_confirm" }
}
