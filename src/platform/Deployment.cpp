/*
 * Builds the deployment's settings from environment variables. Free text is taken as it stands and
 * then tidied, while a choice from a fixed set goes through read() with a parser that answers
 * nothing for a bad value, so the default set in the struct survives.
 */
#include "platform/Deployment.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

namespace quorvel {
namespace {

std::optional<Platform> parsePlatform(const QString& name)
{
    static const QHash<QString, Platform> platforms{
        {"android", Platform::Android}, {"ios", Platform::Ios}, {"windows", Platform::Windows}, {"mac", Platform::Mac}};
    return platforms.contains(name) ? std::optional(platforms[name]) : std::nullopt;
}

std::optional<QString> parsePayAnswer(const QString& text)
{
    const bool known = QStringList{"ask", "approve", "decline", "cancel", "unreachable"}.contains(text);
    return known ? std::optional(text) : std::nullopt;
}

// Takes "1280x720". "1280" has one side, "0x720" is empty, and "20000x720" is cut to 16384x720 by
// boundedTo() and so no longer equals itself: all three are refused.
std::optional<QSize> parseFrame(const QString& text)
{
    constexpr QSize largest(16384, 16384);
    const QStringList sides = text.split(u'x');
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    return sides.size() == 2 && !size.isEmpty() && size.boundedTo(largest) == size ? std::optional(size) : std::nullopt;
}

// The text is lowercased first, so the parsers compare with lowercase words only. An unset or
// empty variable keeps the default without a warning.
template <class Value>
void read(const char* variable, std::optional<Value> (*parse)(const QString&), Value& value)
{
    const QString text = qEnvironmentVariable(variable).toLower();
    if (const auto parsed = parse(text))
        value = *parsed;
    else if (!text.isEmpty())
        qWarning() << "Ignoring the unusable value" << text << "of" << variable;
}

} // namespace

Deployment Deployment::fromEnvironment()
{
    Deployment deployment{.web = qEnvironmentVariable("QUORVEL_WEB"),
                          .home = qEnvironmentVariable("QUORVEL_HOME"),
                          .stateKey = qgetenv("QUORVEL_STATE_KEY"),
                          .requestKey = qgetenv("QUORVEL_REQUEST_KEY"),
                          .storeKey = qgetenv("QUORVEL_STORE_KEY")};
    while (deployment.web.endsWith(u'/'))
        deployment.web.chop(1);
    if (deployment.home.isEmpty())
        deployment.home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorvel";
    // A relative path is settled against the working directory now, so a later change of directory
    // does not move it.
    deployment.home = QDir(deployment.home).absolutePath();
    read("QUORVEL_PLATFORM", parsePlatform, deployment.platform);
    read("QUORVEL_FRAME", parseFrame, deployment.frame);
    read("QUORVEL_PAY", parsePayAnswer, deployment.pay);
    // Origins are kept as they were written; PageOrigins brings them to one form and drops
    // duplicates.
    for (const QString& origin :
         qEnvironmentVariable("QUORVEL_WEB_ORIGINS").split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
        if (PageOrigins::originOf(QUrl(origin)).isEmpty())
            qWarning() << "Ignoring the web page origin" << origin << "of QUORVEL_WEB_ORIGINS: only https, or http on"
                       << "this machine, may serve pages";
        else
            deployment.webOrigins.append(origin);
    }
    return deployment;
}

} // namespace quorvel
