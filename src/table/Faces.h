// The animated faces of table chat.
#pragma once

#include "stage/Animation.h"
#include "table/ChatMessages.h"

namespace quorvel {

// Plays in a loop until it is removed: `parent.add<Face>(FaceSet::Vip, 3)`.
class Face : public Animation {
public:
    using Animation::Animation;
    static Face make(Stage& stage, FaceSet set, int number);
};

} // namespace quorvel
