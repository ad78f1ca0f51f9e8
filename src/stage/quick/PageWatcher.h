// Hears a web page's loads for the stage, which has no QML signal of its own to connect a function to.
#pragma once

#include "stage/WebPage.h"

#include <QObject>

namespace quorvel {

class PageWatcher : public QObject {
    Q_OBJECT

public:
    explicit PageWatcher(QObject& page);

    WebPage::LoadListener listener;

private Q_SLOTS:
    void report(const QUrl& address, int status);
};

} // namespace quorvel
