/*
 * Keeps the number of the page asked for and of the one to ask for next, and lets the state decide
 * what a scroll to the end or a reply does. Replies count only while a page is awaited.
 */
#include "ui/Pager.h"

namespace quorvel {

Pager::Pager(Clock& clock, std::function<void(int)> ask, Paging paging)
    : m_clock(clock), m_ask(std::move(ask)), m_paging(paging), m_asked(paging.firstPage - 1), m_next(paging.firstPage)
{}

void Pager::restart()
{
    m_next = m_paging.firstPage;
    ask(m_next);
}

void Pager::reachedEnd()
{
    switch (m_state) {
    case PageState::Ended:
        return;
    case PageState::Loading:
        // Without an answer in that time the page is taken as lost; its late reply, if any, still counts.
        if (m_clock.now() - m_askedAt < m_paging.patience)
            return;
        ask(m_asked);
        return;
    case PageState::Loaded:
    case PageState::Failed:
        ask(m_next);
        return;
    }
}

bool Pager::arrived(bool hadRows, bool last)
{
    if (m_state != PageState::Loading)
        return false;
    // After rows for page 3 the next is 4; after an empty page 3 that is not the last it stays 3.
    if (hadRows || last)
        m_next = m_asked + 1;
    m_state = last ? PageState::Ended : PageState::Loaded;
    return true;
}

bool Pager::failed()
{
    if (m_state != PageState::Loading)
        return false;
    m_state = PageState::Failed;
    return true;
}

void Pager::ask(int page)
{
    // Set before the request goes out, since a reply given within that call is accepted only in
    // this state.
    m_state = PageState::Loading;
    m_asked = page;
    m_askedAt = m_clock.now();
    if (m_ask)
        m_ask(page);
}

} // namespace quorvel
