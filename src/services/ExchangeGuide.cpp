/*
 * Opens the guide's note and the exchange, and enters each dialog that really opened into the
 * shared queue under its own index, which its close callback uses to take it out again.
 */
#include "services/ExchangeGuide.h"

#include "routes/Shop.h"
#include "services/Services.h"

namespace quorvel {
namespace {

// Their places in the queue: the note first, then the exchange.
enum QueueIndex { guideIndex = 1, exchangeIndex = 2 };

} // namespace

void queueExchangeGuide(Services& services, ExchangeGuideData note)
{
    QueueMgr& queue = services.queue;
    // Replaces any callback already in `note`, and must come before the move.
    note.closeCallBack = [&queue] { queue.removeDialog(guideIndex); };
    if (const auto shown = services.dialogs.showDialog(routes::ExchangeGuide, std::move(note)))
        queue.addToDialogMgr(shown.node(), guideIndex);
    const auto exchange = services.dialogs.showDialog(
        routes::ExchangeMainView, {.closeCallBack = [&queue] { queue.removeDialog(exchangeIndex); }});
    if (exchange)
        queue.addToDialogMgr(exchange.node(), exchangeIndex);
}

} // namespace quorvel
