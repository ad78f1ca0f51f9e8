// The tries on money: purchases and transfers killed at random moments, the store's reports posted as a player
// could, and receipts kept by the thousand.
#include "Outside.h"

namespace quorvel::outside {

// Each round starts the game, opens the shop and kills it at a random moment around one tap on the
// first chips. What came of it is read from the server's books, not from the window. A last
// undisturbed start follows, so that credits still owed can arrive before the totals are compared
// with the snapshot taken at the top.
void Outside::purchases()
{
    // From before the finger lifts to after the desk has reported the payment.
    std::uniform_int_distribution<int> moment(0, 600);
    const Books before = books();
    const int credited = m_ledger.credited();
    int killedBeforeOrder = 0, killedOrdered = 0, killedPaid = 0, reached = 0;
    for (int i = 0; i < kills(); ++i) {
        if (!start())
            continue;
        ++reached;
        m_window.tap(lobbyShop.x(), lobbyShop.y());
        pause(2'500);
        frames("the shop's opening");
        if (i == 0)
            m_window.keepPicture("10-shop");
        // Read after the start and its pauses, so that a payment of an earlier round which this
        // start reported does not count as this round's.
        const Books ahead = books();
        killAfterTap(shopFirstChips, moment, "a purchase");
        const Books now = books();
        // Sorted by how far the order came: with 3 placed and 2 paid before the tap, 3 and 2 is a
        // kill before the order, 4 and 2 leaves an open order, 4 and 3 was credited.
        if (now.ordersPlaced == ahead.ordersPlaced)
            ++killedBeforeOrder;
        else if (now.ordersPaid == ahead.ordersPaid)
            ++killedOrdered;
        else
            ++killedPaid;
    }
    // The desk reports at its next start what it kept.
    if (start()) {
        // The totals below are read after this wait; without it a kept report still on its way
        // would be missing from them.
        pause(int(12'000));
        frames("the lobby after the kills");
        m_window.keepPicture("11-after-purchases");
        stop();
    }
    const Books after = books();
    const qsizetype placed = after.ordersPlaced - before.ordersPlaced;
    const qsizetype paid = after.ordersPaid - before.ordersPaid;
    say("purchase_kills", QString::number(reached));
    say("purchase_killed_before_order", QString::number(killedBeforeOrder));
    say("purchase_killed_order_open", QString::number(killedOrdered));
    say("purchase_killed_after_credit", QString::number(killedPaid));
    say("purchase_orders", QString::number(placed));
    say("purchase_orders_credited", QString::number(paid));
    say("purchase_credits_heard", QString::number(m_ledger.credited() - credited));
    say("purchase_chips_gained", QString::number(after.chips - before.chips));
    // A failed start is skipped, not repeated, so without this check the two below could hold with
    // few kills or none behind them.
    check(reached == kills(), "every purchase round reached the lobby");
    // One tap a round allows one order a round at most, and fewer when the kill came first.
    check(placed <= reached, "no order placed that no tap asked for");
    // An order credited twice is still a single paid order in the books, so the ledger's own count
    // is set against it: 15 orders paid and 16 credits heard would fail.
    check(m_ledger.credited() - credited == paid, "each credited order credited once");
}

// Posts a form to the local server's web address and gives the `code` of its JSON answer. The
// result is -1 when no whole JSON object came within 10 s, or when it holds no whole number under
// `code`. The wait has to keep the event loop running, since the server that answers lives in this
// same process.
int Outside::post(const Query& form)
{
    QNetworkRequest request(QUrl(m_server.web.base() + "/api.php"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = m_network.post(request, form.text());
    waitUntil([&] { return reply->isFinished(); }, 10'000);
    const auto json = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return json["code"].toInt(-1);
}

// As a player could post them, knowing the order's number and the address but not the store's key.
void Outside::storeReports()
{
    server::Player& player = buyer();
    QJsonObject orders = player.extras["orders"].toObject();
    QString open;
    // Takes the first order still open, such as one that a killed purchase left behind, and stops
    // there; a paid one would not show whether a bad report can credit it.
    for (auto at = orders.begin(); at != orders.end() && open.isEmpty(); ++at) {
        if (at.value().toObject()["state"].toString() == "open")
            open = at.key();
    }
    if (open.isEmpty()) {
        // An order of the player's own that nobody pays: placed as the game places one.
        open = m_server.module<server::Shop>()
                   .placeOrder(player, Query("pay.order").add("gid", "1").add("paytype", 1))
                   .value_or(QJsonObject())["order"]
                   .toString();
    }
    const Books before = books();
    // The three bad reports share this form. The signed ones add to a copy, so that it stays
    // without a signature itself.
    const Query unsigned_ = Query("pay.notify").add("order", open).add("amount", "35");
    const int bare = post(unsigned_);
    // As long as a SHA-256 in hex, so the length alone does not give it away.
    const QString wrong(64, u'0');
    const int forged = post(Query(unsigned_).add("sign", wrong));
    // Signed as the store would, under a key that is not the store's.
    const QString otherKey =
        QMessageAuthenticationCode::hash((open + "\n35").toUtf8(), "player's own guess", QCryptographicHash::Sha256)
            .toHex();
    const int guessed = post(Query(unsigned_).add("sign", otherKey));
    int replayed = 0;
    // These are the forms that `watchServer` kept because the books gained a paid order while they
    // were handled. The count printed below tells how many there were to post again; with none,
    // this adds nothing.
    for (const Query& good : m_goodReports)
        replayed += post(good) == 200;
    const Books after = books();
    say("report_unsigned_code", QString::number(bare));
    say("report_wrong_sign_code", QString::number(forged));
    say("report_other_key_code", QString::number(guessed));
    say("report_replays", QString::number(m_goodReports.size()));
    say("report_replays_credited", QString::number(replayed));
    say("report_chips_gained", QString::number(after.chips - before.chips));
    // Chips are compared as well as orders, so that a credit which marked no order as paid would
    // show too.
    check(after.ordersPaid == before.ordersPaid && after.chips == before.chips, "no report credited without the key");
    check(replayed == 0, "no report credited twice");
}

// Receipts as the desk keeps them, written into the game's folder while it is closed, and read at its next start.
void Outside::keptReceipts()
{
    constexpr int count = 2'000;
    constexpr qsizetype hugeField = 20 << 20;
    // Longer than the 20 s after which the game gives up on an answer, so this one arrives too
    // late to be heard.
    constexpr auto lateBy = 25s;
    server::Player& player = buyer();
    const QByteArray otherKey = "a store key that is not this store's";
    // Places an order for the buyer directly at the server's shop, without the game; it stays
    // unpaid until a report of it is accepted. A refused order gives an empty string.
    const auto place = [&] {
        return m_server.module<server::Shop>()
            .placeOrder(player, Query("pay.order").add("gid", "201").add("paytype", paytype::google))
            .value_or(QJsonObject())["order"]
            .toString();
    };
    // The signed text is the order, a newline and the amount. These forms carry no amount, so it
    // ends at the newline.
    const auto sign = [](const QString& order, const QByteArray& key) {
        return QString::fromLatin1(
            QMessageAuthenticationCode::hash((order + u'\n').toUtf8(), key, QCryptographicHash::Sha256).toHex());
    };
    QJsonArray kept;
    // Appends one receipt, its form a list of name and value pairs rather than an object, so that
    // a name can appear twice. The fields in `more` go between the action and the order, and the
    // signature does not cover them.
    const auto keep = [&](const QString& order, const QByteArray& key, std::vector<std::pair<QString, QString>> more) {
        QJsonArray form{QJsonArray{"act", "pay.notify"}};
        for (const auto& [name, value] : more)
            form.append(QJsonArray{name, value});
        form.append(QJsonArray{"order", order});
        form.append(QJsonArray{"sign", sign(order, key)});
        kept.append(QJsonObject{{"form", form}});
    };
    // The first never gets an answer, and the next is a 20 MB order that no store made.
    const QString never = place(), huge(hugeField, u'7'), refused = place();
    keep(never, m_storeKey, {});
    keep(huge, m_storeKey, {});
    keep(refused, otherKey, {});
    QStringList credited;
    const QString padded = place(), foreign = place(), dropped = place(), late = place();
    keep(padded, m_storeKey, {{"note", QString(hugeField, u'x')}});
    // A second `act` after `pay.notify`, with the fields of a transfer to the receiver: the order
    // must be credited and no chips sent.
    keep(foreign, m_storeKey, {{"act", "pay.goldBusiness"}, {"id", QString::number(m_receiver)}, {"money", "1000000"}});
    keep(dropped, m_storeKey, {});
    keep(late, m_storeKey, {});
    credited << padded << foreign << dropped << late;
    // With the seven above this makes 2,207 forms of 2,007 orders: 2,000 more orders, 200 of them
    // kept twice. A repeated form adds nothing to `credited`, which ends at 2,004.
    for (int i = 0; i < count; ++i) {
        credited << place();
        keep(credited.back(), m_storeKey, {});
        // Every tenth twice.
        if (i % 10 == 0)
            kept.append(kept.last());
    }
    const QString file = m_folder.filePath("home/settings/payDeskUndelivered");
    QFile out(file);
    check(out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(kept).toJson(QJsonDocument::Compact)) > 0,
          "the kept receipts written");
    // Closed before the game starts, so that the whole text is in the file when it is read.
    out.close();

    Relay relay(quint16(QUrl(m_server.web.base()).port()), lateBy);
    relay.treat(never, Relay::Way::Hold);
    relay.treat(dropped, Relay::Way::Drop);
    relay.treat(late, Relay::Way::Late);
    const Books before = books();
    const int creditsBefore = m_ledger.credited();
    // A copy, because the counts run on from the tries before this one and only what is added from
    // here on matters.
    const auto postedBefore = m_posted;
    const int transfersBefore = m_asked["pay.goldBusiness"];
    // Reads the file anew at each call, as the game rewrites it. The orders are sorted, so that
    // only which ones are left counts and not their place in the file.
    const auto keptNow = [&] {
        QStringList orders;
        for (const KeptReceipt& receipt : KeptReceipts::parse(files::read(file).value_or(QByteArray())))
            orders.append(receipt.order);
        orders.sort();
        return orders;
    };
    QStringList stays{never, huge, refused};
    stays.sort();
    QProcessEnvironment extra;
    // For this start alone the game's web requests go through the relay, which holds, drops or
    // delays the three orders named above.
    extra.insert("QUORVEL_WEB", relay.base());
    const qsizetype printedBefore = m_window.printed().size();
    QElapsedTimer took;
    took.start();
    // Stays at -1 when the moment never came, also when the start itself failed; it is then
    // printed as "never".
    qint64 allCredited = -1, settled = -1;
    if (start(extra)) {
        if (waitUntil([&] { return books().ordersPaid - before.ordersPaid >= credited.size(); }, 180'000))
            allCredited = took.elapsed();
        // The late answer is given up on after 20 s, and its order reported again after that.
        if (waitUntil([&] { return keptNow() == stays; }, 120'000))
            settled = took.elapsed();
        frames("kept receipts");
        m_window.keepPicture("15-after-kept-receipts");
        stop();
    }
    const Books after = books();
    const QByteArray printed = m_window.printed().mid(printedBefore);
    int otherPosts = 0;
    for (const auto& [action, posts] : m_posted) {
        const auto earlier = postedBefore.find(action);
        if (action.startsWith("pay.") && action != "pay.notify")
            otherPosts += posts - (earlier == postedBefore.end() ? 0 : earlier->second);
    }
    say("kept_receipts",
        QString::number(kept.size()) + " forms of " + QString::number(credited.size() + 3) + " orders");
    say("kept_receipts_credited", QString::number(after.ordersPaid - before.ordersPaid));
    say("kept_receipts_credits_heard", QString::number(m_ledger.credited() - creditsBefore));
    say("kept_receipts_all_credited_ms", allCredited < 0 ? "never" : QString::number(allCredited));
    say("kept_receipts_settled_ms", settled < 0 ? "never" : QString::number(settled));
    QStringList left = keptNow();
    // Keeps the 20 MB order out of the printed line: its first 24 characters and its length stand
    // for it.
    for (QString& order : left)
        order = order.size() > 24 ? order.first(24) + "... (" + QString::number(order.size()) + " characters)" : order;
    say("kept_receipts_left", left.join(", "));
    say("kept_receipts_relay", fill("held %d, dropped %d, late %d", relay.met(Relay::Way::Hold),
                                    relay.met(Relay::Way::Drop), relay.met(Relay::Way::Late)));
    check(after.ordersPaid - before.ordersPaid == credited.size(), "every kept receipt of a paid order credited");
    // The repeated forms, and the orders reported again after the drop and the late answer, must
    // add no credit of their own.
    check(m_ledger.credited() - creditsBefore == credited.size(), "each kept receipt's order credited once");
    check(settled >= 0, "the kept receipts left are the held, the unreportable and the refused one");
    check(relay.met(Relay::Way::Drop) == 1 && relay.met(Relay::Way::Late) == 1,
          "the relay dropped one, answered one late");
    check(printed.contains("refused the payment report of order " + refused.toUtf8()), "the refusal said");
    // Web posts and requests to the hall are counted apart, so a transfer slipped out of the kept
    // form is looked for in both.
    check(otherPosts == 0 && m_asked["pay.goldBusiness"] == transfersBefore, "nothing but payment reports sent");
}

// Goes from the lobby to a filled-in transfer and leaves the OK button untapped, so that the
// caller chooses the moment of that tap. It expects the lobby free of popups, as `start` leaves
// it, and returns true without looking at the window.
bool Outside::openTransfer()
{
    m_window.tap(lobbyHead.x(), lobbyHead.y());
    pause(2'000);
    m_window.keepPicture("20-profile");
    m_window.tap(transferButton.x(), transferButton.y());
    pause(2'000);
    m_window.keepPicture("21-transfer");
    m_window.tap(transferId.x(), transferId.y());
    m_window.type(QString::number(m_receiver));
    m_window.tap(transferAmountBox.x(), transferAmountBox.y());
    m_window.type(QString::number(transferAmount));
    pause(300);
    m_window.keepPicture("22-transfer-filled");
    return true;
}

// What the server carried out of the transfers from the buyer: their count, from the ledger's audit.
int Outside::transfersDone() const
{
    const auto done = m_ledger.byAction().find("pay.goldBusiness");
    return done == m_ledger.byAction().end() ? 0 : done->second;
}

// Enough topped up, through the shop as a player would, for the SVIP level that transfers take.
void Outside::topUp()
{
    // Does nothing when earlier purchases already gave the level. A failed start uses up one of
    // the three rounds.
    for (int i = 0; i < 3 && buyer().svipLevel < 1; ++i) {
        if (!start())
            continue;
        m_window.tap(lobbyShop.x(), lobbyShop.y());
        pause(2'500);
        const qsizetype paid = books().ordersPaid;
        m_window.tap(shopSecondChips.x(), shopSecondChips.y());
        waitUntil([&] { return books().ordersPaid > paid; }, 10'000);
        pause(1'000);
        stop();
    }
}

// The same rounds as for purchases, with a tap on a filled-in transfer before each kill. What was
// sent is counted from the requests, what was carried out from the ledger, and what arrived from
// the receiver's chips, so that a loss or a repeat between any two of them shows.
void Outside::transfers()
{
    topUp();
    // From before the finger lifts to after the reply.
    std::uniform_int_distribution<int> moment(0, 400);
    const Books before = books();
    const int doneBefore = transfersDone();
    const int askedBefore = m_asked["pay.goldBusiness"];
    int reached = 0, killedBefore = 0, killedAfter = 0;
    for (int i = 0; i < kills(); ++i) {
        if (!start() || !openTransfer())
            continue;
        ++reached;
        const int done = transfersDone();
        killAfterTap(transferOk, moment, "a transfer");
        (transfersDone() > done ? killedAfter : killedBefore) += 1;
    }
    // A start after the last kill, which must send nothing by itself.
    if (start()) {
        // Time for a transfer sent without a tap to arrive and be counted before the books are
        // read.
        pause(5'000);
        m_window.keepPicture("23-after-transfers");
        stop();
    }
    const Books after = books();
    const int done = transfersDone() - doneBefore;
    say("transfer_kills", QString::number(reached));
    say("transfer_killed_before", QString::number(killedBefore));
    say("transfer_killed_after", QString::number(killedAfter));
    say("transfers_sent", QString::number(m_asked["pay.goldBusiness"] - askedBefore));
    say("transfers_done", QString::number(done));
    say("transfer_chips_received", QString::number(after.received - before.received));
    check(reached == kills(), "every transfer round reached the transfer");
    check(m_asked["pay.goldBusiness"] - askedBefore <= reached, "no transfer sent that no tap asked for");
    // With 12 transfers done the receiver must have gained exactly 12 times the amount, whatever
    // the kills cut off.
    check(after.received - before.received == Chips(done) * transferAmount, "each transfer carried out once");
}

// The server carries a transfer out and the connection goes before its reply: the game must not send it again.
void Outside::cutTransfer()
{
    if (!start() || !openTransfer())
        return check(false, "the cut transfer reached the transfer");
    const Books before = books();
    const int sent = m_asked["pay.goldBusiness"];
    // Set only once the form is filled in, right before the tap. The server's wrapper clears it
    // with the first transfer it sees, so a second one would be handled and answered as usual, and
    // counted.
    m_cutNextTransfer = true;
    m_window.tap(transferOk.x(), transferOk.y());
    waitUntil([&] { return m_asked["pay.goldBusiness"] > sent; }, 5'000);
    // The game reconnects and signs in by its token; what it then shows, and sends, is its own doing.
    const int signIns = m_signIns;
    waitUntil([&] { return m_signIns > signIns; }, 40'000);
    // Leaves the game, signed in again, time to repeat the transfer if it were going to.
    pause(8'000);
    frames("a cut transfer");
    m_window.keepPicture("24-after-cut");
    m_window.tap(transferHistory.x(), transferHistory.y());
    pause(2'000);
    m_window.keepPicture("25-after-cut-history");
    stop();
    const Books after = books();
    say("cut_signed_in_again", QString::number(int(m_signIns > signIns)));
    say("cut_transfers_sent", QString::number(m_asked["pay.goldBusiness"] - sent));
    say("cut_chips_received", QString::number(after.received - before.received));
    // Exactly one, not at most one: a tap that sent nothing fails here too.
    check(m_asked["pay.goldBusiness"] - sent == 1, "a cut transfer sent once");
    check(after.received - before.received == transferAmount, "a cut transfer carried out once");
}

} // namespace quorvel::outside
