import QtQuick
import Quorvel

DesignArea {
    Mask {}

    DialogFrame {
        objectName: "frame"
        width: 678
        height: 400

        Surface {
            x: 28
            y: 46
            width: parent.width - 56
            height: 242
            look: "well"
        }
        // What the code measures from: the frame without the foot that holds the buttons' lower half.
        Item {
            objectName: "bg"
            width: parent.width
            height: 362

            Scroller {
                objectName: "lvContent"
                x: 54
                y: 64
                width: 570
                height: 100
                visible: false
            }
            Item {
                objectName: "pnlExchange"
                x: 216
                y: 58
                width: 416
                height: 204
                visible: false

                Label {
                    objectName: "txtGoods"
                    width: parent.width
                    height: 44
                    size: 30
                    bold: true
                    color: Theme.gold
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "txtInfo"
                    y: 46
                    width: parent.width
                    height: 104
                    size: 22
                    wrap: true
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                }
                Surface {
                    objectName: "bgConsume"
                    y: 156
                    width: parent.width
                    height: 46
                    look: "pill"

                    Label {
                        objectName: "txtConsume"
                        anchors.fill: parent
                        anchors.margins: 8
                        bold: true
                        color: Theme.amount
                    }
                }
            }
            // Where the item's picture stands beside a prize's description.
            Item {
                objectName: "iconPlace"
                x: 122
                y: 160
            }
            Surface {
                objectName: "bgCircle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 154
                width: 108
                height: 108
                visible: false
                radius: Theme.round

                Picture {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 76
                    height: 76
                    name: "icon/gift"
                }
                // How many of the item come with it, beside its picture.
                Label {
                    objectName: "num"
                    x: parent.width + 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    height: 44
                    visible: false
                    size: 32
                    bold: true
                    color: Theme.amount
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        MessageButtons {}
    }
}
