#include "features/vip/SVipView.h"

#include "base/Fill.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "ui/RichLabel.h"
#include "ui/Shades.h"

namespace quorvel {
namespace {

constexpr std::array tiers{std::pair{3, Point(218, 490)}, std::pair{6, Point(218, 492)}, std::pair{9, Point(218, 491)},
                           std::pair{10, Point(207, 491)}};
// The level numbers' ink, tier by tier, where the art of a bitmap font would be.
const std::array<QColor, 4> numberInk{QColor(0xff, 0xd0, 0xa8), QColor(0xe8, 0xf1, 0xff), QColor(0xff, 0xe4, 0x6b),
                                      QColor(0xff, 0xb0, 0xf0)};
constexpr int numberSize = 46;
// The list of cards is 1200 points across and a card 380: four show at once.
constexpr int cardsInView = 4;
constexpr Point rowTextAt{98, 34};
constexpr double rowTextWidth = 264;
constexpr double rowGap = 10;
const QColor rulesInk{244, 199, 177};
constexpr int rulesSize = 26;

} // namespace

std::optional<SVipView::Tier> SVipView::tierOf(int level)
{
    if (level <= 0)
        return std::nullopt;
    for (int index = 0; const auto& [top, numberAt] : tiers) {
        ++index;
        if (level <= top)
            return Tier{index, numberAt};
    }
    return Tier{int(tiers.size()), tiers.back().second};
}

SVipView::SVipView(Services& services) : Dialog(services, "SVipLayer"), m_services(services)
{
    find("card").hide();
    find("row").hide();
    for (const char* name : {"txtLvNow", "txtLvNext", "txtHeader", "barProgress", "imgDot"})
        find(name).hide();
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
    services.ui.onClick(find("btnRules"), [this] { showRules(); });
    find("btnUpgrade").onTap([this] { upgrade(); });
}

void SVipView::onShow(const SVipData& data)
{
    m_data = data;
    ask();
}

void SVipView::clear()
{
    if (auto closed = std::exchange(m_data.hallHeadLv, {}))
        closed();
}

void SVipView::ask()
{
    m_request.read<SvipInfo>(CMD::SVIP_INFO, Query("svip.getSvipInfo"), [this](const SvipInfo& info) { fill(info); },
                             {.whenRefused = WhenRefused::Toast, .overlay = true});
}

void SVipView::fill(const SvipInfo& info)
{
    if (!m_refresh) {
        m_cardsBuilt.stop();
        m_cards.clear();
    }
    if (info.levels.empty())
        return;
    m_rules = info.rules;
    m_gid = info.standing.gid;
    showHeader(info);
    if (m_refresh)
        return;
    // Highest first; the cards out of view are built over the frames after the first.
    std::vector<std::pair<int, SvipLevel>> levels(info.levels.rbegin(), info.levels.rend());
    m_cards.scrollToStart();
    const int count = int(levels.size());
    m_cardsBuilt.build(count, cardsInView, [this, levels = std::move(levels)](int card) {
        return makeCard(levels[size_t(card)].first, levels[size_t(card)].second);
    });
}

void SVipView::showHeader(const SvipInfo& info)
{
    const SvipStanding& standing = info.standing;
    const SvipProgress header = svipProgress(standing, info.topLevel());
    const bool english = m_services.config.language == Language::English;
    QString text;
    switch (header.line) {
    case SvipProgress::Line::Restore:
        text = m_services.texts("svip_restore_lv", standing.nextlevel);
        break;
    case SvipProgress::Line::ToNext:
        text = m_services.texts("svip_change_to_lv_up", standing.upgradeText,
                                english ? m_services.userInfo.unit : QString(), standing.nextlevel);
        break;
    case SvipProgress::Line::Top:
        text = m_services.texts("svip_max_lv");
        break;
    }
    find<Label>("txtHeader").setText(text);
    find<Label>("txtLvNow").setText("SVIP " + QString::number(header.current));
    find<Label>("txtLvNext").setText("SVIP " + QString::number(standing.nextlevel));
    const auto bar = find<ProgressBar>("barProgress");
    bar.setPercent(header.progress * 100);
    const Node dot = find("imgDot");
    dot.setVisible(header.progress > 0 && header.progress < 1);
    // On the front's end, halfway up the bar.
    const Point barCentre =
        bar.position() + Point((0.5 - bar.anchor().x()) * bar.width(), (0.5 - bar.anchor().y()) * bar.height());
    dot.setAnchor(anchor::centre);
    dot.setPosition(barCentre.x() - bar.width() / 2 + bar.width() * header.progress, barCentre.y());
    for (const char* name : {"txtLvNow", "txtLvNext", "txtHeader", "barProgress"})
        find(name).show();
}

Node SVipView::makeCard(int level, const SvipLevel& privileges) const
{
    const Node card = find<Template>("card").copy();
    card.show();
    const auto tier = tierOf(level);
    if (!tier)
        return card;
    card.find<Picture>("imgTitle").setPicture(quorvel::fill("svip/iconFlootTitle%d.png", tier->index));
    const auto number = card.add<Label>(QString::number(level), numberSize, numberInk[size_t(tier->index - 1)]);
    number.setBold(true);
    number.setOutline(QColor(0x3a, 0x1c, 0x08));
    number.setFitWidth(card.width() - tier->numberAt.x() - 10);
    number.setAnchor(anchor::left);
    number.setPosition(tier->numberAt);

    const Formats& formats = m_services.formats;
    const LanguageMgr& texts = m_services.texts;
    // Row n shows "svip_privilege_" n; the transfer row only where the level has the privilege.
    const std::array<std::optional<QString>, rowCount> values{
        formats.getStringGold(double(privileges.dailyaward)),
        privileges.singaward,
        privileges.transfer ? std::optional(formats.number_format(privileges.transferlimit)) : std::nullopt,
        formats.number_format(privileges.awardlimit),
        privileges.friendlimit,
    };
    const auto rows = card.find<ListView>("lvRows");
    double height = 0;
    for (int n = 1; n <= rowCount; ++n) {
        const auto& value = values[size_t(n - 1)];
        if (!value)
            continue;
        const Node row = find<Template>("row").copy();
        row.show();
        row.find<Picture>("imgIcon").setPicture(quorvel::fill("svip/iconPrivilegeMark%d.png", n));
        // Server values are literal text here, never tags.
        const auto label = row.add<RichLabel>(
            m_services.stage, quorvel::fill("<default color=#FFC59E size=20 width=%d/>", int(rowTextWidth)) +
                                  texts.markup(QString("svip_privilege_%1").arg(n), *value));
        label->setAnchor(anchor::left);
        // A text of more lines than the row holds makes the row taller, still centred on it.
        const double rowHeight = std::max(row.height(), label->height() + rowGap);
        row.setSize(Size(row.width(), rowHeight));
        label->setPosition(rowTextAt.x(), rowHeight == row.height() ? rowTextAt.y() : rowHeight / 2);
        row.find("imgIcon").setY(rowHeight / 2);
        rows.append(row);
        height += rowHeight;
    }
    // Only a card whose rows overflow scrolls, so that the other cards leave the drag to the list of cards.
    rows.setTouchEnabled(height > rows.height());
    rows.setScrollEnabled(height > rows.height());
    return card;
}

void SVipView::showRules()
{
    const auto text = Label::make(m_services.stage, m_rules, rulesSize, rulesInk);
    text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Headed by its button's own caption, as every box of the game is.
    m_services.dialogs.showDialog(routes::TipsDialogL,
                                  {.titleStr = m_services.texts("svip_rules"), .lvItemList = {text}});
}

void SVipView::upgrade()
{
    if (m_gid <= 0)
        return;
    m_services.sound.playSound("sound_hall_click");
    // The top-up alone, with no membership type, and only ever in the store.
    m_services.orders.buy({.goods = {.gid = QString::number(m_gid)},
                           .paytype = m_services.orders.storeType(),
                           .overlay = shades::goodsList,
                           .hold = find("btnUpgrade"),
                           .owner = owner(),
                           .onScreen = [this](const PayResult& result) { onPurchase(result); }});
}

void SVipView::onPurchase(const PayResult& result)
{
    if (result == PayResult::Paid) {
        m_refresh = true;
        return ask();
    }
    if (result == PayResult::StoreUnreachable)
        m_services.ui.showToast(m_services.texts("app_store_not_connect"));
    // From the shop, back to it; otherwise on to it, which refreshes the header when it closes.
    if (m_data.isShopEnter)
        return clearDialog();
    m_services.dialogs.showSubDialog(*this, routes::ShopView, {.svipRefreshCB = owner().guard([this] {
        m_refresh = true;
        ask();
    })});
}

} // namespace quorvel
