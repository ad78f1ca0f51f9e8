// Typed handles for pictures, labels and controls. Each works on the theme's component of the same name.
#pragma once

#include "stage/Art.h"
#include "stage/Node.h"

namespace quorvel {

// Has its picture's natural size until it is given another.
class Picture : public Node {
public:
    using Node::Node;
    static Picture make(Stage& stage, const QString& name = {});

    QString picture() const { return get("name").toString(); }
    // An empty name shows nothing.
    void setPicture(const QString& name) const { set("name", name); }
    void setImage(const QImage& image) const { setArt(artOf(image)); }
    Art art() const;
    void setArt(const Art& art) const;
    // Cuts the picture to the ellipse of its box.
    void setRound(bool round) const { set("round", round); }
    // Nine-slice: only this part, measured from the picture's top left, stretches with the size.
    void setCapInsets(const QRectF& stretch) const { set("capInsets", stretch); }
};

class NineSlice : public Picture {
public:
    using Picture::Picture;
    static NineSlice make(Stage& stage, const QString& name, Size size, const QRectF& stretch = {});
};

// A rounded plate in one of the theme's looks.
class Surface : public Node {
public:
    using Node::Node;
    static Surface make(Stage& stage, const QString& look, Size size);

    void setLook(const QString& look) const { set("look", look); }
};

// A plain sheet of colour, such as the mask behind a dialog.
class Sheet : public Node {
public:
    using Node::Node;
    static Sheet make(Stage& stage, const QColor& color, Size size);

    void setColor(const QColor& color) const { set("color", color); }
};

// Plain text, never markup. Its size is right as soon as the text is set. Given a width, it shrinks or wraps to fit.
class Label : public Node {
public:
    using Node::Node;
    static Label make(Stage& stage, const QString& text = {}, int fontSize = 24, const QColor& color = {});

    // No label when the node is something else.
    static Label from(const Node& node);

    QString text() const { return get("text").toString(); }
    void setText(const QString& text) const { set("text", text); }
    QColor color() const { return get("color").value<QColor>(); }
    void setColor(const QColor& color) const { set("color", color); }
    int fontSize() const { return get("size").toInt(); }
    void setFontSize(int size) const { set("size", size); }
    // A font file or a system font. The theme's stands in for one that is not there.
    void setFont(const QString& name) const;
    void setBold(bool bold) const { set("bold", bold); }
    void setOutline(const QColor& color) const { set("outline", color); }
    void setAlignment(Qt::Alignment alignment) const;
    // Wraps at that width and grows downwards from its anchor as needed.
    void setWrapWidth(double width) const;
    // Stays on one line, and shrinks when it would be wider than this.
    void setFitWidth(double width) const;
    // Of the text itself, whatever the box.
    Size textSize() const;
};

// Measures texts in a label's font without laying any out, cheap enough for every row of a long list. It keeps the
// font that the label had when it was made.
class TextMetrics {
public:
    explicit TextMetrics(const Label& label);
    TextMetrics(const TextMetrics&) = default;
    TextMetrics& operator=(const TextMetrics&) = default;
    ~TextMetrics();

    // On one line.
    double width(const QString& text) const;
    // Wrapped at that width, as a wrapping label lays it out.
    Size wrapped(const QString& text, double wrapWidth) const;
    double lineHeight() const;

private:
    struct Font;
    std::shared_ptr<const Font> m_font;
};

class Button : public Node {
public:
    using Node::Node;
    static Button make(Stage& stage, const QString& title = {}, const QString& look = "gold");

    QString title() const { return get("text").toString(); }
    void setTitle(const QString& title) const { set("text", title); }
    // A smaller second line, such as an amount.
    void setDetail(const QString& detail) const { set("detail", detail); }
    void setFontSize(int size) const { set("size", size); }
    void setLook(const QString& look) const { set("look", look); }
    // A picture in place of the plate.
    void setFace(const QString& picture) const { set("face", picture); }
    // Looks disabled but still takes taps.
    void setBright(bool bright) const { set("bright", bright); }
};

class CheckBox : public Node {
public:
    using Node::Node;
    static CheckBox make(Stage& stage);

    bool isChecked() const { return get("checked").toBool(); }
    void setChecked(bool checked) const { set("checked", checked); }
    // Only for the player's taps. Replaces the earlier listener.
    void onToggled(std::function<void(bool checked)> listener) const;
};

// 0 to 100; `progressTo` moves it.
class Progress : public Node {
public:
    using Node::Node;

    double percent() const { return get("percent").toDouble(); }
    void setPercent(double percent) const;
};

class ProgressBar : public Progress {
public:
    using Progress::Progress;
    static ProgressBar make(Stage& stage);
};

// Shows a sector of its picture, clockwise from the top.
class RadialProgress : public Progress {
public:
    using Progress::Progress;
    static RadialProgress make(Stage& stage, const QString& picture);

    // Left to right, picture and sector both. In place of the node's own mirroring: a picture that changes at every
    // frame is mirrored as it is painted, so that the screen only copies it.
    void setMirrored(bool mirrored) const { set("mirrored", mirrored); }
};

class Slider : public Progress {
public:
    using Progress::Progress;
    static Slider make(Stage& stage);

    // Only for the player's drags. Replaces the earlier listener.
    void onSlid(std::function<void(double percent)> listener) const;
};

class EditBox : public Node {
public:
    enum class Event { Began, Changed, Returned, Ended };

    using Node::Node;
    static EditBox make(Stage& stage);

    QString text() const { return get("text").toString(); }
    void setText(const QString& text) const { set("text", text); }
    void setPlaceholder(const QString& text) const { set("placeholder", text); }
    // In characters.
    void setLimit(int limit) const { set("limit", limit); }
    void setNumeric(bool numeric) const { set("numeric", numeric); }
    void beginEditing() const;
    void endEditing() const;
    // Replaces the earlier listener. Returned is followed by Ended.
    void onEdit(std::function<void(Event)> listener) const;
};

// A part of a layout that is not shown itself but stamped out, once for each row.
class Template : public Node {
public:
    using Node::Node;

    // A new copy, not yet added anywhere.
    Node copy() const;
};

} // namespace quorvel
