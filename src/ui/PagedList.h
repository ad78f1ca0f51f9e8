// A list that the server sends a page at a time: the next page is asked for when the player scrolls to the end.
#pragma once

#include "ui/ListFiller.h"
#include "ui/Pager.h"

namespace quorvel {

// The screen sends each request through `ask`, with its own request owner, and passes on the reply: the page's rows
// to `arrived`, a refusal, a time-out or no connection to `failed`. The first page replaces the rows, each later one
// is added below them without moving what is in view. A page that leaves the list too short to scroll asks for the
// next at once, since the player could never scroll to its end.
template <class Row>
class PagedList {
public:
    PagedList(Clock& clock, CellList list, Node emptyNote, std::function<void(int page)> ask, Paging paging = {})
        : m_rows(list, emptyNote), m_pager(clock, std::move(ask), paging)
    {
        list.onReachedEnd([this] { m_pager.reachedEnd(); });
    }

    ListFiller<Row>& rows() { return m_rows; }
    const ListFiller<Row>& rows() const { return m_rows; }
    PageState state() const { return m_pager.state(); }
    // The page asked for last.
    int page() const { return m_pager.page(); }

    // Forgets every row and asks for the first page, as a new tab does.
    void reload()
    {
        m_rows.clear();
        m_pager.restart();
    }
    // `last` when the reply says that no page follows it.
    void arrived(std::vector<Row> rows, bool last = false)
    {
        const bool hadRows = !rows.empty();
        const bool first = m_pager.onFirstPage();
        if (!m_pager.arrived(hadRows, last))
            return;
        if (first)
            m_rows.fill(std::move(rows));
        else
            m_rows.append(std::move(rows));
        if (hadRows && state() == PageState::Loaded && !m_rows.list().canScroll())
            m_pager.reachedEnd();
    }
    void failed() { (void)m_pager.failed(); }

private:
    ListFiller<Row> m_rows;
    Pager m_pager;
};

} // namespace quorvel
