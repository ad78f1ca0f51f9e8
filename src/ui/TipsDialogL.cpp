#include "ui/TipsDialogL.h"

#include "stage/Scrolling.h"
#include "ui/UiServices.h"

#include <algorithm>

namespace quorvel {
namespace {

// Of the list, so that a line or two still sits in a box of a dialog's shape.
constexpr double minimumHeight = 100;
// Kept clear at the list's right edge, where its scroll bar runs, so that a full line never touches it.
constexpr double barGutter = 18;

} // namespace

TipsDialogL::TipsDialogL(UiServices& services) : MessageDialog(services, "TipsDialogL")
{
    for (const Button& button : {m_btn1, m_btn21})
        services.ui.onClick(button, [this] { answer(m_okCB); });
    for (const Node& button : {Node(m_btn22), m_btnClose})
        services.ui.onClick(button, [this] { answer(m_cancelCB); });
    m_mask.onTap([this] { answer(m_cancelCB); });
}

void TipsDialogL::onShow(const LongTipsData& data)
{
    if (data.noMask)
        dropMaskColour();
    showTitle(data.titleStr, data.titleImgPath);
    showButtons(data.btnList);
    layout().set("hasButtons", !data.btnList.empty());
    layout().set("spare", 0);
    if (!data.lvItemList.empty())
        setListView(data.lvItemList);
    m_okCB = data.cbOk;
    m_cancelCB = data.cbCancel;
}

void TipsDialogL::answer(const Callback& callback)
{
    if (callback)
        callback();
    clearDialog();
}

void TipsDialogL::setListView(const std::vector<Node>& items) const
{
    const auto list = find<ListView>("lvContent");
    const double width = list.width();
    const double textWidth = width - barGutter;
    const Node container = Node::make(stage());
    double height = 0;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (const Label label = Label::from(*item))
            label.setWrapWidth(textWidth);
        container.addChild(*item);
        item->setPosition(item->anchor().x() >= 0.5 ? textWidth / 2 : 0, height + item->height() * item->anchor().y());
        height += item->height();
    }
    container.setSize({width, height});
    list.clear();
    list.append(container);
    list.show();
    // A text that fills less than the list does not leave the rest of the box empty.
    layout().set("spare", std::clamp(list.height() - height, 0.0, list.height() - minimumHeight));
}

} // namespace quorvel
