/*
 * Routes Qt's messages into GoogleTest: debug and info texts are printed only on request, and
 * anything graver is offered to the registered expectations before it becomes a failure.
 * Expectations enter and leave the list by their own address, from constructor to destructor.
 */
#include "support/Defects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quorvel {
namespace {

// Qt's message handler is process-wide, so its helpers are too.
std::vector<ExpectedDefect*> expectations;

void handleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (qEnvironmentVariableIsSet("QUORVEL_TEST_LOG"))
            std::puts(qUtf8Printable(message));
        return;
    }
    // none_of stops at the first taker, so of two matching expectations only the one made first
    // collects the message.
    if (std::ranges::none_of(expectations, [&](ExpectedDefect* expected) { return expected->collect(message); }))
        ADD_FAILURE() << qUtf8Printable(message);
}

} // namespace

void failTestsOnDefects()
{
    qInstallMessageHandler(handleMessage);
}

ExpectedDefect::ExpectedDefect(QString fragment) : m_fragment(std::move(fragment))
{
    expectations.push_back(this);
}

ExpectedDefect::~ExpectedDefect()
{
    std::erase(expectations, this);
    EXPECT_FALSE(m_messages.isEmpty()) << "nothing was reported about " << qUtf8Printable(m_fragment);
}

bool ExpectedDefect::collect(const QString& message)
{
    if (!message.contains(m_fragment))
        return false;
    m_messages.append(message);
    return true;
}

} // namespace quorvel
