// A list that the server sends a page at a time: the next page is asked for when the player scrolls to the end.
#pragma once

#include "base/Lifetime.h"
#include "ui/ListFiller.h"
#include "ui/Pager.h"

namespace quorvel {

// Where the list goes once a page has come after the first.
enum class PageJump {
    // Nowhere: what is in view stays.
    None,
    // On the next frame, to floor(k / (k + 1) × 100) percent of its range, k being the number of pages before this
    // one: about where the page begins, when pages are alike (50 after the second, 66 after the third, 75 after the
    // fourth). A page without rows goes nowhere.
    ToThePage,
    // The same, and a page without rows counts as the one before it: back to the top after the second, to 50 after
    // the third.
    ToThePageOrTheOneBefore,
};

// The screen sends each request through `ask`, with its own request owner, and passes on the reply: the page's rows
// to `arrived`, a refusal, a time-out or no connection to `failed`. The first page replaces the rows, each later one
// is added below them, and the list then stays or jumps as `jump` says. A page that leaves the list too short to
// scroll asks for the next at once, since the player could never scroll to its end.
template <class Row>
class PagedList {
public:
    PagedList(Clock& clock, CellList list, Node emptyNote, std::function<void(int page)> ask, Paging paging = {},
              PageJump jump = PageJump::None)
        : m_clock(clock), m_rows(list, emptyNote), m_pager(clock, std::move(ask), paging),
          m_firstPage(paging.firstPage), m_jump(jump)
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
        m_jumping.renew();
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
        if (!first)
            jumpAfter(hadRows);
        if (hadRows && state() == PageState::Loaded && !m_rows.list().canScroll())
            m_pager.reachedEnd();
    }
    void failed() { (void)m_pager.failed(); }

private:
    void jumpAfter(bool hadRows)
    {
        if (m_jump == PageJump::None || (!hadRows && m_jump == PageJump::ToThePage))
            return;
        const int before = page() - m_firstPage - (hadRows ? 0 : 1);
        const CellList list = m_rows.list();
        m_jumping.renew();
        if (before <= 0)
            return list.scrollToStart();
        m_clock.nextFrame(m_jumping.owner(), [list, before] { list.scrollToPercent(100 * before / (before + 1)); });
    }

    Clock& m_clock;
    ListFiller<Row> m_rows;
    Pager m_pager;
    int m_firstPage;
    PageJump m_jump;
    // A jump still to come is dropped by the next page or a reload.
    Lifetime m_jumping;
};

} // namespace quorvel
