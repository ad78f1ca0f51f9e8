// Input fields made in code: a plain one, and one whose text shows as a rich label and so can wrap.
#pragma once

#include "platform/Deployment.h"
#include "ui/RichLabel.h"

namespace quorvel {

struct EditOptions {
    Size size;
    QString font;
    int fontSize = 24;
    QString placeHolder;
    QString bg;
    int maxLength = 1000;
    std::function<void(const QString& typed)> callback; // When an edit has ended.
};

// One line of black text, anchored at its left middle.
EditBox newEditBox(Stage& stage, const EditOptions& options);
// Centres the field's text and empties it.
void textFieldInit(const EditBox& field);

class RichEditBox : public View {
public:
    // Edits are followed on Android and iOS only.
    RichEditBox(Stage& stage, Platform platform, EditOptions options);

    void onEdit(EditBox::Event event);
    void setEditText(const QString& text);
    const QString& getEditText() const { return m_text; }

private:
    void showText(const QString& text);

    Platform m_platform;
    EditOptions m_params;
    QString m_text;
    QString m_iosText; // iOS has emptied its field by the time an edit ends, so the text is followed as it changes.
    Weak<RichLabel> m_label;
    EditBox m_box;
};

// A rich edit box that follows edits on every platform.
Weak<RichEditBox> newEdit(Stage& stage, const EditOptions& options);
// The placeholder alone, on a dark sheet.
Node newTextField(Stage& stage, const EditOptions& options);

} // namespace quorvel
