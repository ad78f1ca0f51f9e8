#include "core/Logger.h"

#include "base/Clock.h"
#include "core/Config.h"
#include "platform/NativeShell.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace quorvel {
namespace {

constexpr std::array levelTags{"FATAL", "ERROR", "WARN ", "INFO ", "DEBUG"};

bool isSecret(const QString& key)
{
    static const QRegularExpression secret(
        "token|passw|secret|imei|udid|afid|adid|phone|mobile|addr|email|cardno|^name$",
        QRegularExpression::CaseInsensitiveOption);
    return secret.match(key).hasMatch();
}

QString traceback()
{
    QString text = "stack traceback:";
#if __has_include(<execinfo.h>)
    constexpr int ownFrames = 2;
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    for (int index = ownFrames; names && index < count; ++index)
        text += "\n\t" + QString::fromLocal8Bit(names.get()[index]);
#endif
    return text;
}

} // namespace

Json withoutSecrets(const Json& table)
{
    if (table.isArray()) {
        QJsonArray items;
        for (const Json& item : table.items())
            items.append(withoutSecrets(item).value());
        return Json(items);
    }
    if (!table.isObject())
        return table;
    QJsonObject members;
    for (const auto& [key, member] : table.members())
        members.insert(key, isSecret(key) ? QJsonValue("***") : withoutSecrets(member).value());
    return Json(members);
}

LogValue::LogValue(const Json& value, Where where) : where(where)
{
    if (value.isObject() || value.isArray())
        text = QString::fromUtf8(withoutSecrets(value).encode());
    else if (value.value().isBool())
        text = value.isSet() ? "true" : "false";
    else if (value.isSet())
        text = value.text();
}

Logger::Logger(const Config& config, const Clock& clock, const NativeShell& shell, LogOutput& console, QString tag)
    : m_config(config), m_clock(clock), m_shell(shell), m_tag(std::move(tag))
{
    addOutputFunc(*m_outputs, console);
}

Logger& Logger::setTag(QString tag)
{
    m_tag = std::move(tag);
    return *this;
}

Logger& Logger::enabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    return *this;
}

void Logger::addOutputFunc(Owner owner, LogOutput& output)
{
    auto& list = m_outputs->list;
    std::erase_if(list, [](const auto& entry) { return !entry.first.alive(); });
    if (std::ranges::none_of(list, [&](const auto& entry) { return entry.second == &output; }))
        list.emplace_back(std::move(owner), &output);
}

Logger& Logger::join(Level level, std::initializer_list<LogValue> values)
{
    QStringList texts;
    for (const LogValue& value : values) {
        if (!value.text)
            break;
        texts.append(*value.text);
    }
    return write(level, texts.join(u' '), values.begin()->where);
}

Logger& Logger::format(Level level, const LogValue& pattern, std::initializer_list<LogValue> values)
{
    QStringList texts;
    for (const LogValue& value : values)
        texts.append(value.text.value_or(QString()));
    return write(level, fillList(pattern.text.value_or(QString()), texts), pattern.where);
}

Logger& Logger::write(Level level, const QString& message, const std::source_location& where)
{
    if (!m_isEnabled || level > m_config.CFG_DEBUG)
        return *this;
    const QString line = fill("[%s][%s][%d] %s", levelTags[level - 1], sourceNameOf(where), where.line(), message);
    const QString trace = level <= LEVEL_ERROR ? traceback() : QString();
    for (const auto outputs = m_outputs->list; const auto& [owner, output] : outputs) {
        if (!owner.alive())
            continue;
        const auto put = [&](const QString& prefix, const QString& text) {
            output->print(prefix + text, where);
            if (m_shell.writeLog)
                m_shell.writeLog(text);
        };
        put(m_clock.wallTime().toString("[HH:mm:ss]"), line);
        if (!trace.isEmpty())
            put({}, trace);
    }
    return *this;
}

} // namespace quorvel
