// The core services and those that put things on the stage.
#pragma once

#include "core/CoreServices.h"
#include "stage/Stage.h"
#include "ui/AnimationMgr.h"
#include "ui/DialogManager.h"
#include "ui/HeadUtils.h"
#include "ui/QueueMgr.h"
#include "ui/UiMgr.h"

namespace quorvel {

struct UiServices : CoreServices, Lifetime {
    UiServices(Device& device, Stage& stage);

    Stage& stage;
    AnimationMgr animations;
    HeadUtils heads;
    UiMgr ui;
    DialogManager dialogs;
    QueueMgr queue;
};

} // namespace quorvel
