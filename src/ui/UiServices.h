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

// What the message dialogs may ask of a table scene. A table leaves alone what it does not offer.
class TableExits {
public:
    virtual ~TableExits() = default;

    virtual void SendExit() {}
    virtual void SendChangeTable() {}
    virtual void SendZhanQi() {}
};

struct UiServices : CoreServices, Lifetime {
    UiServices(Device& device, Stage& stage);

    Stage& stage;
    AnimationMgr animations;
    HeadUtils heads;
    UiMgr ui;
    DialogManager dialogs;
    QueueMgr queue;

    // The table scene, which is also a TableExits. It puts itself here.
    Weak<Scene> g_GameScene;
};

} // namespace quorvel
