/*
 * Makes a face from its set's animation and loops its movement, if the number has one.
 */
#include "table/Faces.h"

namespace quorvel {

Face Face::make(Stage& stage, FaceSet set, int number)
{
    const Face face(Animation::make(stage, faceAnimation(set)).state());
    if (const QString movement = faceMovement(set, number); !movement.isEmpty())
        face.loop(movement);
    return face;
}

} // namespace quorvel
