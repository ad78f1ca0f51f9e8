// Chance, from a seed: the same seed gives the same cards and the same bots on every machine.
#pragma once

#include "base/Types.h"

#include <iterator>
#include <random>

namespace quorvel::server {

class Random {
public:
    explicit Random(quint64 seed) : m_engine(seed) {}

    // Both ends included.
    template <std::integral Number>
    Number between(Number low, std::type_identity_t<Number> high)
    {
        return low + Number(m_engine() % (quint64(high - low) + 1));
    }
    Millis between(Millis low, Millis high) { return Millis(between(low.count(), high.count())); }
    bool chance(int percent) { return between(0, 99) < percent; }

    // The list must not be empty.
    const auto& pick(const auto& list) { return list[between<size_t>(0, std::size(list) - 1)]; }

    void shuffle(auto& list)
    {
        for (size_t size = std::size(list); size > 1; --size)
            std::swap(list[size - 1], list[between<size_t>(0, size - 1)]);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace quorvel::server
