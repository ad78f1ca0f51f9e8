import QtQuick
import Quorvel

// A one-line field. `placeholderCaption` is a text key.
Surface {
    id: box

    readonly property string role: "editBox"
    readonly property Item input: line
    property alias text: line.text
    property alias color: line.color
    property alias size: hint.size
    property alias placeholder: hint.text
    property alias placeholderCaption: hint.caption
    property alias placeholderColor: hint.color
    property alias wrap: hint.wrap
    property alias alignment: line.horizontalAlignment
    property int limit: 1000
    // Takes only what is, or may yet become, a number: digits with a sign before them, a decimal point and an
    // exponent, and blanks before and after.
    property bool numeric: false

    function indexAt(x) { return line.positionAt(x, line.height / 2) }

    width: 400
    height: 60
    look: "field"
    touchable: true

    Label {
        id: hint
        anchors.fill: line
        visible: !line.text && !line.preeditText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: line.verticalAlignment
        color: Theme.muted
    }
    TextInput {
        id: line
        anchors.fill: parent
        anchors.margins: box.wrap ? 14 : 2
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        clip: true
        color: Theme.text
        selectionColor: Theme.roomLight
        font: hint.font
        wrapMode: box.wrap ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: box.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        inputMethodHints: box.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        validator: RegularExpressionValidator {
            regularExpression: box.numeric ? /\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*/ : /.*/
        }
    }
}
