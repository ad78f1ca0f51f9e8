// The prompt before an update, and the reward after one.
#pragma once

#include "routes/StartUp.h"
#include "ui/Dialog.h"

namespace quorvel {

class updataView final : public Dialog {
public:
    explicit updataView(UiServices& services);

    void onShow(const UpdatePromptData& data);
    void onBackKey() override;

private:
    UpdatePromptData m_data;
};

class updataReward final : public Dialog {
public:
    explicit updataReward(UiServices& services);

    void onShow(const UpdateReward& reward);
    void onEnter() override;

private:
    UiServices& m_services;
};

} // namespace quorvel
