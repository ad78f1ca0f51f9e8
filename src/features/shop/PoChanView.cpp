#include "features/shop/PoChanView.h"

#include "features/shop/Relief.h"
#include "routes/Rewards.h"
#include "wire/common_php.pb.h"

namespace quorvel {

PoChanView::PoChanView(Services& services) : Dialog(services, "PaoChanView"), m_services(services)
{
    find<Label>("txtDesc").setWrapWidth(descriptionWidth);
    relief::onPress(find("btnSure"), [this] { sure(); });
    relief::onPress(find("btnClose"), [this] { close(); });
}

void PoChanView::onShow(const std::optional<PoChanData>& data)
{
    if (data)
        return describe(*data);
    find<Label>("txtDesc").setText({});
    m_request.read<ReliefState>(CMD::CLIENT_POCHAN_SELECT, Query("user.broke"),
                                [this](const ReliefState& state) { describe(state.relief()); },
                                {.onFailure = [this] { clearDialog(); }});
}

void PoChanView::describe(const PoChanData& relief)
{
    const Formats& formats = m_services.formats;
    find<Label>("txtDesc").setText(m_services.texts("system_presented", formats.number_format(relief.gold),
                                                    QString::number(relief.cur), QString::number(relief.count)));
}

void PoChanView::sure()
{
    // One grant at a time: both buttons wait while one is really out.
    // A reply that names no chips granted nothing: the buttons are free again.
    m_request.change<ReliefGrant>(
        CMD::CLIENT_POCHAN_REWARD, Query("user.brokeReward"),
        [this](const ReliefGrant& grant) {
            if (grant.gold > 0)
                m_services.ui.showToast(m_services.texts("get_chips", m_services.formats.number_format(grant.gold)),
                                        UiMgr::top);
            relief::tellTable(m_services, 0);
            clearDialog();
        },
        {.hold = layout(), .timeOut = grantPatience});
}

void PoChanView::close()
{
    relief::tellTable(m_services, 1);
    clearDialog();
}

} // namespace quorvel
