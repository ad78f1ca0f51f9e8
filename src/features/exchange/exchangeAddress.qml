import QtQuick
import Quorvel

// The delivery contact of a prize.
DesignArea {
    Mask {}
    DialogFrame {
        width: 760
        height: 470
        caption: "exchange_contact_title"

        Label { x: 30; y: 64; width: 170; height: 56; caption: "exchange_contact_name"; horizontalAlignment: Text.AlignRight }
        EditBox { objectName: "txtName"; x: 220; y: 64; width: 500; height: 56 }
        Label { x: 30; y: 140; width: 170; height: 56; caption: "exchange_contact_phone"; horizontalAlignment: Text.AlignRight }
        EditBox {
            id: phone
            objectName: "txtPhone"
            x: 220
            y: 140
            width: 500
            height: 56

            // The dial pad, which refuses nothing: the form's own test tells a number that does not read.
            Binding { target: phone.input; property: "inputMethodHints"; value: Qt.ImhDialableCharactersOnly }
        }
        Label { x: 30; y: 216; width: 170; height: 56; caption: "exchange_contact_address"; horizontalAlignment: Text.AlignRight }
        Label { objectName: "labAddress"; x: 238; y: 216; width: 464; height: 100; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
        EditBox { objectName: "txtAddress"; x: 220; y: 216; width: 500; height: 110; wrap: true; size: 22 }
        Button { objectName: "btnOk"; x: 270; y: 354; width: 220; height: 76; look: "gold"; caption: "txt_confirm"; size: 30 }
    }
}
