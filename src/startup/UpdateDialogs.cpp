#include "startup/UpdateDialogs.h"

#include "stage/Action.h"
#include "ui/UiServices.h"

namespace quorvel {

updataView::updataView(UiServices& services) : Dialog(services, "updataLayer")
{
    services.ui.onClick(find("Button_sure"), [this] {
        if (m_data.callfunc)
            m_data.callfunc();
    });
    services.ui.onClick(find("Button_zhanbu"), [this] {
        if (m_data.cancelCallback)
            m_data.cancelCallback();
        clearDialog();
    });
}

void updataView::onShow(const UpdatePromptData& data)
{
    m_data = data;
    // Without a description of its own, the prompt keeps the layout's.
    if (data.str && !data.str->isEmpty())
        find<Label>("Text_des").setText(*data.str);
    find("Button_zhanbu").setVisible(data.diaLogType != UpdatePromptData::Type::Normal_one);
}

void updataView::onBackKey()
{
    if (m_data.diaLogType != UpdatePromptData::Type::Normal_one)
        clearDialog();
}

updataReward::updataReward(UiServices& services) : Dialog(services, "UpdataRewardLayer"), m_services(services)
{
    services.ui.onClick(find("Button_sure"), [this] {
        clearDialog();
        m_services.userInfo.upd.reset();
    });
}

// On each entry, since a scene that goes takes its dialogs' actions with it.
void updataReward::onEnter()
{
    if (const Node glow = find("Image_guang"); !glow.hasActions())
        glow.run(repeatForever(rotateBy(1s, 60)));
}

void updataReward::onShow(const UpdateAward& reward)
{
    if (reward.msg.isEmpty())
        return;
    // The amount as the server writes it.
    const QString& amount = reward.msg;
    const bool english = m_services.config.language == Language::English;
    find<Label>("Text_num").setText(english ? m_services.texts("update_award", amount) : amount);
}

} // namespace quorvel
