/*
 * Fills the common parts of a message dialog's layout, whose nodes are looked up once on
 * construction. A subclass chooses the title and the buttons and sets the message, which is empty
 * until then and by which a repeat is recognised.
 */
#include "ui/MessageDialog.h"

#include "base/Fill.h"
#include "ui/RichLabel.h"
#include "ui/UiServices.h"

namespace quorvel {

MessageDialog::MessageDialog(UiServices& services, const QString& layoutStem)
    : Dialog(services, layoutStem), m_services(services), m_mask(find<Sheet>("pnlMask")), m_btnClose(find("btnClose")),
      m_btn1(find<Button>("btn1")), m_btn21(find<Button>("btn21")), m_btn22(find<Button>("btn22"))
{}

bool MessageDialog::isShowing(const DialogManager& dialogs, const DialogPath& path, const QString& message)
{
    // A hidden dialog, or one already gone, does not count even if its message was the same.
    const Weak<Dialog> dialog = dialogs.getDialog(path);
    return dialog && dialog.node().isShown() && dialog->says(message);
}

void MessageDialog::dropMaskColour() const
{
    m_mask.setColor(Qt::transparent);
}

void MessageDialog::showTitle(const QString& text, const QString& picture) const
{
    const Node frame = find("frame");
    frame.set("title", text);
    frame.set("titlePicture", picture);
}

void MessageDialog::showButtons(const std::vector<TipsButton>& buttons) const
{
    // One button takes the single place and two take the pair; an empty list shows none, and a
    // third or later entry is ignored.
    if (buttons.size() == 1) {
        setBtnInfo(m_btn1, buttons[0]);
    } else if (buttons.size() > 1) {
        setBtnInfo(m_btn21, buttons[0]);
        setBtnInfo(m_btn22, buttons[1]);
    }
}

void MessageDialog::setBtnInfo(const Button& button, const TipsButton& info) const
{
    button.show();
    button.setFace(info.img);
    if (info.fontSize)
        button.setFontSize(*info.fontSize);
    if (!info.isRich) {
        if (info.str)
            button.setTitle(*info.str);
        return;
    }
    button.setTitle({});
    // White does not read on gold.
    if (button.get("look") == "gold")
        button.setLook("green");
    const QString defaults = fill("<default color=#FFFFFF size=%d/>", info.fontSize.value_or(36));
    const auto title = button.add<RichLabel>(stage(), defaults + info.str.value_or(QString()));
    title->setAnchor(anchor::centre);
    title->setPosition(button.centre());
    // Shrinks a title that is too wide and never enlarges one: on a button 200 wide, a title of
    // 220 gets 176 / 220 = 0.8. The floor of 1 avoids a division by zero for an empty title.
    title->setScale(std::min(1.0, (button.width() - 24) / std::max(title->width(), 1.0)));
}

} // namespace quorvel
