// The paging of a list that the server sends a page at a time: which page to ask for, and when.
#pragma once

#include "base/Clock.h"

namespace quorvel {

enum class PageState {
    // A page is awaited.
    Loading,
    // The pages asked for have come; the next scroll to the end asks for more.
    Loaded,
    // The server has said that no page follows.
    Ended,
    // The page asked for failed; the next scroll to the end asks for it again.
    Failed,
};

struct Paging {
    // The number of the first page, as the server counts.
    int firstPage = 1;
    // A page asked for this long ago and never answered is lost: the next scroll to the end asks for it again.
    Millis patience = 15s;
};

// One page request at a time, and no loss that stops the paging for good: a failure or a page that never comes is
// asked for again, at the next scroll to the end.
class Pager {
public:
    // `ask` sends the request for that page; its reply comes back through `arrived` or `failed`.
    Pager(Clock& clock, std::function<void(int page)> ask, Paging paging = {});

    PageState state() const { return m_state; }
    // The page asked for last; before any, the one before the first.
    int page() const { return m_asked; }
    bool onFirstPage() const { return m_asked == m_paging.firstPage; }

    // Forgets every page and asks for the first.
    void restart();
    // The list has been scrolled to its end.
    void reachedEnd();
    // False when no page was awaited, as for a late reply to a page asked for again: leave the rows alone.
    // A page without rows that is not the last leaves the count where it was, so the next scroll asks for it again.
    [[nodiscard]] bool arrived(bool hadRows, bool last);
    [[nodiscard]] bool failed();

private:
    void ask(int page);

    Clock& m_clock;
    std::function<void(int)> m_ask;
    Paging m_paging;
    PageState m_state = PageState::Loaded;
    int m_asked;
    int m_next;
    Millis m_askedAt{0};
};

} // namespace quorvel
