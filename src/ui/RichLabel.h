// Differently styled texts, pictures and nodes as one block: in a single row, or wrapped at a width.
#pragma once

#include "stage/View.h"
#include "stage/Widgets.h"
#include "ui/RichRows.h"

#include <variant>

namespace quorvel {

using RichClick = std::function<void(const Node& renderer, const RichElement&)>;

struct RichOptions {
    Size size{0, 0}; // A width above 0 makes the label wrap.
    std::optional<double> fontSize;
    std::optional<QString> font;
    std::optional<QColor> fontColor;
    double verticalSpace = 0;
    RichVAlign valign = RichVAlign::Bottom;
    RichAlign align = RichAlign::Left;
    RichClick onClick;
    std::vector<RichElement> elementsParams;
};

// Its anchor starts at its lower left corner. Positions in the list of elements count from 1.
class RichLabel : public View {
public:
    using Key = std::variant<int, QString>; // A tag or a name.

    struct Found {
        Node renderer;
        int position;
    };

    RichLabel(Stage& stage, RichOptions options);
    RichLabel(Stage& stage, const QString& markup);

    // Appends to what is there, and lays the label out.
    RichLabel& setRichString(const QString& markup);
    const QString& richString() const { return m_text; }

    // These show only after `refresh`. Without a position they work on the end of the list.
    RichLabel& insertElement(RichElement element, std::optional<int> position = {});
    RichLabel& insertText(RichElement element, std::optional<int> position = {});
    RichLabel& insertImage(RichElement element, std::optional<int> position = {});
    RichLabel& insertCustom(RichElement element, std::optional<int> position = {});
    RichLabel& removeElement(std::optional<int> position = {});
    int elementCount() const { return int(m_params.elementsParams.size()); }
    RichLabel& refresh();

    // These count from the next layout on.
    RichLabel& setDefaultParams(const RichDefaults& defaults);
    RichLabel& setVerticalSpace(double space);
    RichLabel& ingoreSize(bool oneRow);
    RichLabel& onClick(RichClick callback);

    // Among the renderers of the last layout.
    Node getElement(const Key& key) const;
    std::vector<Found> getElements(const Key& key) const;
    int foreachElements(const std::function<void(const Node&, const Key&, int position)>& callback,
                        const std::vector<Key>& keys) const;

private:
    void onCleanup() override;

    void render(RichElement& element);
    void wrapText(RichElement element);
    void wrapNode(const Node& renderer, const RichElement& element);
    void startRow();
    void place(const Node& renderer, const RichElement& element);
    void arrange();
    Label makeLabel(const RichElement& element) const;
    Node makeImage(const RichElement& element) const;

    QString m_text;
    RichOptions m_params;
    bool m_dirty = true;
    bool m_oneRow;
    Node m_container;
    // Of the layout in progress.
    std::vector<std::vector<Node>> m_rows;
    double m_freeWidth = 0;
};

} // namespace quorvel
