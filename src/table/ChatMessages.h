// The faces that a player can pull in table chat.
#pragma once

#include "routes/Table.h"

#include <QString>

namespace quorvel {

enum class FaceSet { Standard = 1, Vip = 2 };

constexpr int faceCount(FaceSet set)
{
    return set == FaceSet::Standard ? 18 : 12;
}

// The still picture of a face, as the chat panel offers it.
QString facePicture(FaceSet set, int number);
QString faceAnimation(FaceSet set);
// An unknown standard number gives the last face; an unknown VIP number gives no movement.
QString faceMovement(FaceSet set, int number);

} // namespace quorvel
