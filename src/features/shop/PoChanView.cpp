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
    // Sure waits for the relief, which the wire answers after any grant that an earlier opening sent.
    m_request.read<ReliefState>(CMD::CLIENT_POCHAN_SELECT, Query("user.broke"),
                                [this](const ReliefState& state) { describe(state.relief()); },
                                {.hold = find("btnSure"), .onFailure = [this] { clearDialog(); }});
}

void PoChanView::describe(const PoChanData& relief)
{
    m_shown = relief;
    const Formats& formats = m_services.formats;
    find<Label>("txtDesc").setText(m_services.texts("system_presented", formats.number_format(relief.gold),
                                                    QString::number(relief.cur), QString::number(relief.count)));
}

void PoChanView::sure()
{
    // One grant at a time: both buttons wait while one is really out.
    // A reply that names no chips granted nothing: the buttons are free again.
    m_unsettled.send(m_shown, [&] {
        return m_request.change<ReliefGrant>(
            CMD::CLIENT_POCHAN_REWARD, Query("user.brokeReward"),
            [this](const ReliefGrant& grant) {
                m_unsettled.answered();
                granted(grant.gold);
            },
            {.hold = layout(), .timeOut = grantPatience, .onFailure = m_unsettled.unanswered()});
    });
}

void PoChanView::granted(Chips gold)
{
    if (gold > 0)
        m_services.ui.showToast(m_services.texts("get_chips", m_services.formats.number_format(gold)), UiMgr::top);
    relief::tellTable(m_services, 0);
    clearDialog();
}

void PoChanView::askWhetherGranted(const PoChanData& shown, std::function<void(bool went)> told)
{
    // Asked on the same connection after the grant, the relief is answered after it was granted, if it ever was.
    m_request.read<ReliefState>(CMD::CLIENT_POCHAN_SELECT, Query("user.broke"),
                                [this, cur = shown.cur, told = std::move(told)](const ReliefState& state) {
                                    describe(state.relief());
                                    told(state.gold <= 0 && state.current >= cur);
                                },
                                {.hold = find("btnSure")});
}

void PoChanView::close()
{
    relief::tellTable(m_services, 1);
    clearDialog();
}

} // namespace quorvel
