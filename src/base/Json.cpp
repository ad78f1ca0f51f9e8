/*
 * Wraps a QJsonValue and converts on reading, so a wrong type ends in an empty result or the
 * caller's fallback instead of an error. The numeric readers build on each other: intOr and text
 * rely on integer, which falls back on number.
 */
#include "base/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quorvel {

std::optional<Json> Json::parse(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull())
        return std::nullopt;
    return document.isArray() ? Json(document.array()) : Json(document.object());
}

bool Json::isSet() const
{
    // toBool answers its argument for whatever is not a boolean, so only a real false fails here.
    return !m_value.isUndefined() && !m_value.isNull() && m_value.toBool(true);
}

std::optional<double> Json::number() const
{
    if (isNumber())
        return m_value.toDouble();
    bool ok = false;
    // A value that is neither number nor text yields an empty string, which does not parse. Qt
    // does read "inf" and "nan" as numbers, hence the test for a finite result.
    const double parsed = m_value.toString().toDouble(&ok);
    return ok && std::isfinite(parsed) ? std::optional(parsed) : std::nullopt;
}

std::optional<qint64> Json::integer() const
{
    bool ok = false;
    // Text is tried as a whole number first, because a double would lose digits beyond 2^53. Forms
    // such as "1e3" fail here and go through number below.
    if (const qint64 exact = m_value.toString().toLongLong(&ok); ok)
        return exact;
    const auto real = number();
    if (!real)
        return std::nullopt;
    // toInteger keeps all 64 bits, and answers its argument for what is not whole or does not fit.
    const qint64 whole = (isNumber() ? m_value : QJsonValue(*real)).toInteger(0);
    // Zero is also the answer for failure, so it counts only if the number itself is zero: 2.5
    // gives 0 and is refused.
    return whole != 0 || *real == 0 ? std::optional(whole) : std::nullopt;
}

int Json::intOr(int fallback) const
{
    const auto whole = integer();
    // 3000000000 fits 64 bits but not an int, so it gives the fallback rather than a wrapped
    // number.
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : fallback;
}

QString Json::text(const QString& fallback) const
{
    if (!isNumber())
        return m_value.toString(fallback);
    const auto whole = integer();
    return whole ? QString::number(*whole) : QString::number(m_value.toDouble(), 'g', 14);
}

std::vector<Json> Json::items() const
{
    std::vector<Json> all;
    // A value that is not an array converts to an empty one, so the loop needs no check.
    for (const QJsonArray array = m_value.toArray(); const QJsonValue item : array)
        all.emplace_back(item);
    return all;
}

std::vector<std::pair<QString, Json>> Json::members() const
{
    std::vector<std::pair<QString, Json>> all;
    const QJsonObject object = m_value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        all.emplace_back(member.key(), Json(member.value()));
    return all;
}

QByteArray Json::encode() const
{
    if (isObject())
        return QJsonDocument(m_value.toObject()).toJson(QJsonDocument::Compact);
    return isArray() ? QJsonDocument(m_value.toArray()).toJson(QJsonDocument::Compact) : QByteArray();
}

} // namespace quorvel
