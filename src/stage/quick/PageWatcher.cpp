#include "stage/quick/PageWatcher.h"

namespace quorvel {

PageWatcher::PageWatcher(QObject& page) : QObject(&page)
{
    connect(&page, SIGNAL(loadReported(QUrl, int)), this, SLOT(report(QUrl, int)));
}

void PageWatcher::report(const QUrl& address, int status)
{
    // The web view's own order: started, stopped, succeeded, failed.
    if (const WebPage::LoadListener heard = listener; heard && status >= 0 && status <= int(WebPage::Load::Failed))
        heard(address, WebPage::Load(status));
}

} // namespace quorvel
