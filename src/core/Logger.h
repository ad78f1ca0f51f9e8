// The levelled log: "[12:00:00][INFO ][HallScene.cpp][42] message".
#pragma once

#include "base/Fill.h"
#include "base/Json.h"
#include "base/Lifetime.h"
#include "core/Console.h"

#include <QVariant>

namespace quorvel {

class NativeShell;

// The same table with every token, device id and contact detail blanked out, however deep it lies.
Json withoutSecrets(const Json& table);

// Anything that can be logged. It notes where it was made, which is how a line knows the call that it came from.
struct LogValue {
    using Where = std::source_location;

    LogValue(QString text, Where where = Where::current()) : text(std::move(text)), where(where) {}
    LogValue(const char* text, Where where = Where::current()) : text(text), where(where) {}
    LogValue(std::nullopt_t, Where where = Where::current()) : where(where) {}
    // A table is written as JSON, without its secrets.
    LogValue(const Json& value, Where where = Where::current());
    template <class Number>
    requires std::is_arithmetic_v<Number> LogValue(Number number, Where where = Where::current())
        : LogValue(Json(QJsonValue::fromVariant(number)), where)
    {}

    std::optional<QString> text;
    Where where;
};

// A copy is another logger, with a tag and a switch of its own, that shares the outputs.
class Logger {
public:
    enum Level { LEVEL_FATAL = 1, LEVEL_ERROR, LEVEL_WARN, LEVEL_INFO, LEVEL_DEBUG };

    // The console is the first output, and must outlive the logger.
    Logger(const Config& config, const Clock& clock, const NativeShell& shell, LogOutput& console, QString tag = {});

    // The values joined by blanks, up to the first absent one. `e` and `f` add a traceback.
    Logger& d(const LogValue& first, const auto&... rest) { return join(LEVEL_DEBUG, {first, rest...}); }
    Logger& i(const LogValue& first, const auto&... rest) { return join(LEVEL_INFO, {first, rest...}); }
    Logger& w(const LogValue& first, const auto&... rest) { return join(LEVEL_WARN, {first, rest...}); }
    Logger& e(const LogValue& first, const auto&... rest) { return join(LEVEL_ERROR, {first, rest...}); }
    Logger& f(const LogValue& first, const auto&... rest) { return join(LEVEL_FATAL, {first, rest...}); }

    // The values in the "%s" and "%d" places of a pattern.
    Logger& dfm(const LogValue& pattern, const auto&... values) { return format(LEVEL_DEBUG, pattern, {values...}); }
    Logger& ifm(const LogValue& pattern, const auto&... values) { return format(LEVEL_INFO, pattern, {values...}); }
    Logger& wfm(const LogValue& pattern, const auto&... values) { return format(LEVEL_WARN, pattern, {values...}); }
    Logger& efm(const LogValue& pattern, const auto&... values) { return format(LEVEL_ERROR, pattern, {values...}); }
    Logger& ffm(const LogValue& pattern, const auto&... values) { return format(LEVEL_FATAL, pattern, {values...}); }

    const QString& tag() const { return m_tag; }
    Logger& setTag(QString tag);
    Logger& enabled(bool isEnabled);

    // An output that is already there is not added again.
    void addOutputFunc(Owner owner, LogOutput& output);

private:
    struct Outputs : Lifetime {
        std::vector<std::pair<Owner, LogOutput*>> list;
    };

    Logger& join(Level level, std::initializer_list<LogValue> values);
    Logger& format(Level level, const LogValue& pattern, std::initializer_list<LogValue> values);
    Logger& write(Level level, const QString& message, const std::source_location& where);

    const Config& m_config;
    const Clock& m_clock;
    const NativeShell& m_shell;
    std::shared_ptr<Outputs> m_outputs = std::make_shared<Outputs>();
    QString m_tag;
    bool m_isEnabled = true;
};

} // namespace quorvel
