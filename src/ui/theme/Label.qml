import QtQuick
import Quorvel

// Plain text that shrinks to fit its box. Give it a `caption` (a text key), or let the code set its text.
Text {
    property string caption
    property int size: 24
    property bool bold: false
    property bool serif: false
    property bool wrap: false
    // The label is as wide as its text, up to this.
    property real fitWidth: 0
    property color outline: "transparent"
    property bool touchable: false
    readonly property real fittedWidth: fitWidth > 0 ? Math.min(Math.ceil(Stage.widthOf(text, font)) + 1, fitWidth) : 0

    // Not a binding, which would keep every other label from having its natural width.
    onFittedWidthChanged: if (fittedWidth > 0) width = fittedWidth

    text: caption ? Stage.translate(caption, Stage.edition) : ""
    textFormat: Text.PlainText
    color: Theme.text
    font.family: serif ? Theme.serif : Theme.sans
    font.pixelSize: size
    font.bold: bold
    font.hintingPreference: Font.PreferNoHinting
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: wrap ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: Math.min(size, Theme.smallestText)
    elide: wrap ? Text.ElideNone : Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    style: outline.a > 0 ? Text.Outline : Text.Normal
    styleColor: outline
}
