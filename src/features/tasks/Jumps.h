// The go-to jumps of the task list and the newcomer list: where a task that is not finished is done.
#pragma once

#include "base/Types.h"
#include "stage/Node.h"

namespace quorvel {

struct Services;

enum class JumpFrom {
    // The task list, whose task types are texts.
    TaskList,
    // The newcomer list, whose task types are numbers (or "vip").
    NoviceList,
};

// Opens what the task class and type lead to. `lobby` is the parent of what opens on the lobby; `refreshCb` goes to a
// calendar opened from the task list.
void jumpTo(Services& services, JumpFrom from, const Node& lobby, const QString& parentClass, int level,
            const QString& type, const Callback& refreshCb = {});

} // namespace quorvel
