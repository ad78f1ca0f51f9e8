/*
 * An Owner watches its Lifetime's span through a weak pointer, so destroying, ending or renewing
 * the Lifetime kills the tokens already handed out without having to find them.
 */
#include "base/Lifetime.h"

#include <optional>

namespace quorvel {

struct Owner::Span {
    std::optional<Owner> parent;
    bool ended = false;
};

bool Owner::alive() const
{
    const auto span = m_span.lock();
    // Asks up the whole chain of parents, so an ended ancestor is enough.
    return span && !span->ended && (!span->parent || span->parent->alive());
}

Lifetime::Lifetime() : m_span(std::make_shared<Owner::Span>()) {}

Lifetime::Lifetime(Owner parent) : Lifetime()
{
    m_span->parent = std::move(parent);
}

Owner Lifetime::owner() const
{
    Owner token;
    token.m_span = m_span;
    return token;
}

void Lifetime::end()
{
    m_span->ended = true;
}

void Lifetime::renew()
{
    // The parent is carried over; the old span goes, even if it had been ended.
    m_span = std::make_shared<Owner::Span>(Owner::Span{.parent = m_span->parent});
}

} // namespace quorvel
