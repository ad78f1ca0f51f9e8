// Shows a vector of records in a cell list, and a note in place of the rows when there are none.
#pragma once

#include "stage/Scrolling.h"

#include <vector>

namespace quorvel {

// Holds the rows; the list makes cells only for those in view and asks the fill for each. Keep it where it stays put,
// a member of its screen: the list's cells call back into it.
template <class Row>
class ListFiller {
public:
    using Fill = std::function<void(const Node& cell, const Row& row, int index)>;

    // Without a note, an empty list shows nothing.
    explicit ListFiller(CellList list, Node emptyNote = {}) : m_list(list), m_note(emptyNote) { m_note.hide(); }
    ListFiller(const ListFiller&) = delete;
    ListFiller& operator=(const ListFiller&) = delete;
    // The cells may outlive the filler by a frame, when its screen goes first.
    ~ListFiller() { m_list.setCells(std::function<Node()>(), {}); }

    void setCells(const Template& cell, Fill fill)
    {
        setCells([cell] { return cell.copy(); }, std::move(fill));
    }
    void setCells(std::function<Node()> make, Fill fill)
    {
        m_list.setCells(std::move(make), [this, fill = std::move(fill)](const Node& cell, int index) {
            if (index < std::ssize(m_rows))
                fill(cell, m_rows[size_t(index)], index);
        });
    }
    // Asked for each row when it is first needed, as the list says. Without it every row is as tall as a cell.
    void setRowHeights(std::function<double(const Row&)> height)
    {
        m_list.setRowHeights([this, height = std::move(height)](int index) {
            return index < std::ssize(m_rows) ? height(m_rows[size_t(index)]) : 0.0;
        });
    }

    CellList list() const { return m_list; }
    const std::vector<Row>& rows() const { return m_rows; }
    bool empty() const { return m_rows.empty(); }

    // No rows, and nothing yet said of them, so the note hides too.
    void clear()
    {
        m_rows.clear();
        m_list.reload(0);
        m_list.scrollToStart();
        m_note.hide();
    }
    // Every row replaced, shown from the top; the note shows when there are none.
    void fill(std::vector<Row> rows)
    {
        m_rows = std::move(rows);
        m_list.reload(int(m_rows.size()));
        m_list.scrollToStart();
        m_note.setVisible(m_rows.empty());
    }
    // Rows added at the end: what is in view stays where it is.
    void append(std::vector<Row> rows)
    {
        m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        m_list.setCount(int(m_rows.size()));
        m_note.setVisible(m_rows.empty());
    }
    void append(Row row) { append(std::vector<Row>{std::move(row)}); }
    // For a record of the newest only: the oldest go, and the rest move up by their place.
    void keepLast(size_t count)
    {
        if (m_rows.size() <= count)
            return;
        m_rows.erase(m_rows.begin(), m_rows.end() - std::ptrdiff_t(count));
        m_list.reload(int(m_rows.size()));
    }
    // One row rewritten in place, at the height that it had.
    void update(int index, Row row)
    {
        if (index < 0 || index >= std::ssize(m_rows))
            return;
        m_rows[size_t(index)] = std::move(row);
        m_list.refill(index);
    }

private:
    CellList m_list;
    Node m_note;
    std::vector<Row> m_rows;
};

} // namespace quorvel
