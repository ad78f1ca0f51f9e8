import QtQuick
import Quorvel

// The SVIP ladder: the bar towards the next level above a row of level cards, highest first.
DesignArea {
    Mask {}
    DialogFrame {
        width: 1240
        height: 660
        caption: "svip_title"

        Label { objectName: "txtLvNow"; x: 30; y: 44; width: 140; height: 44; size: 28; bold: true; color: Theme.gold }
        ProgressBar { objectName: "barProgress"; x: 180; y: 53; width: 560; height: 26 }
        Picture { objectName: "imgDot"; x: 180; y: 49; width: 34; height: 34; name: "svip/progressDot" }
        Label { objectName: "txtLvNext"; x: 750; y: 44; width: 140; height: 44; size: 28; bold: true; color: Theme.gold }
        Label { objectName: "txtHeader"; x: 30; y: 92; width: 860; height: 36; size: 22; color: Theme.muted }
        Button { objectName: "btnRules"; x: 900; y: 46; width: 120; height: 70; look: "blue"; caption: "svip_rules"; size: 24 }
        Button { objectName: "btnUpgrade"; x: 1034; y: 46; width: 186; height: 70; caption: "txt_upgrade_svip"; size: 24 }

        Scroller { objectName: "lvCards"; x: 20; y: 136; width: 1200; height: 516; horizontal: true; spacing: 14 }

        Template {
            objectName: "card"

            Surface {
                width: 380
                height: 516
                look: "plate"

                Picture { objectName: "imgTitle"; x: 16; y: 0; width: 348; height: 60 }
                Scroller { objectName: "lvRows"; x: 6; y: 72; width: 368; height: 436 }
            }
        }
        Template {
            objectName: "row"

            Item {
                width: 368
                height: 68

                Picture { objectName: "imgIcon"; x: 22; y: 10; width: 48; height: 48 }
            }
        }
    }
}
