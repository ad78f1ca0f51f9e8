// The backpack: the props the player holds, in a grid that opens with the shop, and the use of a horn or a rename
// card.
#pragma once

#include "routes/Backpack.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Prop {
    static constexpr qsizetype idLimit = 40;
    static constexpr qsizetype textLimit = 500;
    static constexpr qsizetype addressLimit = 1000;

    // "0" for the shop cell, "101" a horn, "102" a rename card.
    QString propid;
    QString name;
    qint64 num = 0;
    QString icon;
    QString desc;

    bool operator==(const Prop&) const = default;
    static std::optional<Prop> decode(const Json& prop);
};

// The player's props: those that read, in the server's order. Nothing for a reply whose data is no list.
struct PropList {
    std::vector<Prop> props;

    bool operator==(const PropList&) const = default;
    static std::optional<PropList> decode(const Json& data);
};

class BackpackLayer final : public Dialog {
public:
    static constexpr int columns = 5;
    static constexpr double cellWidth = 207;
    static constexpr double rowHeight = 308;
    static constexpr double rowGap = 5;
    static constexpr double viewHeight = 461;

    // Where cell `index` (from 0) lies in an inner area of that height; y-up, its lower left corner.
    static Point cellPosition(int index, double innerHeight);
    static double innerHeight(int cells);

    explicit BackpackLayer(Services& services);

    void onShow(const BackpackData& data);
    bool isKeptWhenClosed() const override { return false; }
    // `onShowCb` runs here, once, however the backpack goes.
    void clear() override;
    void updateLabaNum(qint64 num);

private:
    void sendItemList();
    void addList(const std::vector<Prop>& props);
    void use(const Prop& prop);
    void showTip(const Node& cell, const Prop& prop);
    void hideTip();
    void onClose(bool isRenameItem);

    Services& m_services;
    BackpackData m_data;
    std::vector<std::pair<Node, Prop>> m_itemList;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
