// Turns one recipe into a finished track. res/sounds/README.md describes what a recipe holds.
#pragma once

#include "synth/Voice.h"

namespace quorvel::synth {

// Nothing, with the reason logged, when the recipe is faulty.
std::optional<Track> render(const Json& recipe, const Json& voices);

} // namespace quorvel::synth
