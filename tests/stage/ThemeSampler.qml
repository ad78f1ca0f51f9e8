import QtQuick
import Quorvel

DesignArea {
    Room {}
    DialogFrame {
        anchors.horizontalCenterOffset: -260
        anchors.verticalCenterOffset: -110
        title: "แจ้งเตือน Notice 提示"

        Row {
            x: 30; y: 56; spacing: 10
            Tab { text: "Wealth"; chosen: true }
            Tab { text: "รายสัปดาห์" }
            CheckBox { objectName: "box"; width: 180; text: "Auto"; checked: true }
        }
        EditBox { objectName: "field"; x: 30; y: 130; width: 300; placeholder: "Say something"; limit: 4 }
        Slider { objectName: "slider"; x: 350; y: 132; width: 300; percent: 40 }
        Label { objectName: "wrapped"; x: 30; y: 200; width: 400; height: 90; wrap: true; text: "ท่านได้วางเติมพันแล้ว กรุณารอรอบนี้สิ้นสุดแล้วค่อยออกจากห้องนะ <b>plain</b>" }
        ProgressBar { x: 450; y: 230; width: 200; percent: 65 }
        Row {
            x: 24; y: 300; spacing: 10
            Button { objectName: "gold"; width: 150; text: "ตกลง" }
            Button { width: 150; look: "green"; text: "Call"; detail: "6,000" }
            Button { width: 150; look: "blue"; text: "Compare all" }
            Button { objectName: "off"; width: 150; text: "All in"; enabled: false }
        }
    }
    Scroller {
        objectName: "list"
        x: 760; y: 30; width: 240; height: 300; spacing: 10

        Template {
            objectName: "row"
            Surface {
                width: 220; height: 70; look: "row"
                HeadFrame { x: 6; y: 5; width: 60 }
                Label { objectName: "name"; x: 76; height: 70 }
            }
        }
    }
    IconButton { x: 1040; y: 30; icon: "icon/mail"; text: "Mail"; RedPoint {} }
    RoundButton { x: 1170; y: 36; icon: "icon/home"; RedPoint { x: 44; text: "12" } }
    Row {
        x: 30; y: 500; spacing: -76
        Repeater { model: [0, 1, 26, 44, 61]; Picture { name: "card/" + modelData } }
    }
    Grid {
        x: 1020; y: 150; columns: 3; spacing: 8
        Repeater { model: 8; Picture { name: "chip/" + index + "/" + ["1K", "5K", "100K", "2.5M"][index % 4] } }
    }
}
