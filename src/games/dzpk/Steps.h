// A course of drawing told as steps that follow one another, such as the end of a hand: each step is given the one
// after it, to call once its own drawing is done. A step that never calls it ends the course there.
#pragma once

#include "base/Types.h"

#include <memory>
#include <vector>

namespace quorvel::dzpk {

using Step = std::function<void(Callback next)>;

namespace detail {
inline void runFrom(const std::shared_ptr<const std::vector<Step>>& steps, std::size_t index)
{
    if (index >= steps->size())
        return;
    // A step may call on more than once, as the first of several flights to land does; only the first counts.
    auto called = std::make_shared<bool>(false);
    (*steps)[index]([steps, index, called] {
        if (!std::exchange(*called, true))
            runFrom(steps, index + 1);
    });
}
} // namespace detail

inline void runSteps(std::vector<Step> steps)
{
    detail::runFrom(std::make_shared<const std::vector<Step>>(std::move(steps)), 0);
}

} // namespace quorvel::dzpk
