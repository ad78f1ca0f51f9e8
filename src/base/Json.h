// A lenient reader for JSON from outside: numbers may come as text, and any member may be absent.
#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

class Json {
public:
    Json() = default;
    explicit Json(QJsonValue value) : m_value(std::move(value)) {}

    // Nothing when the bytes are not a JSON object or array.
    static std::optional<Json> parse(const QByteArray& bytes);

    // Absent when this is not an object or array, or has no such entry, so lookups can be chained.
    Json operator[](const QString& key) const { return Json(m_value[key]); }
    Json at(qsizetype index) const { return Json(m_value[index]); }

    // Present and neither null nor false: 0 and "" count as set.
    bool isSet() const;
    bool isObject() const { return m_value.isObject(); }
    bool isArray() const { return m_value.isArray(); }
    bool isText() const { return m_value.isString(); }
    bool isNumber() const { return m_value.isDouble(); }

    // A number, or a text that holds one. `integer` refuses fractions and what does not fit 64 bits.
    std::optional<double> number() const;
    std::optional<qint64> integer() const;
    qint64 integerOr(qint64 fallback) const { return integer().value_or(fallback); }
    int intOr(int fallback) const;
    // A text, or a number written out; the fallback for anything else.
    QString text(const QString& fallback = {}) const;

    std::vector<Json> items() const;
    // Sorted by key.
    std::vector<std::pair<QString, Json>> members() const;

    const QJsonValue& value() const { return m_value; }
    // Compact text of an object or array; empty for anything else.
    QByteArray encode() const;

    bool operator==(const Json&) const = default;

private:
    QJsonValue m_value{QJsonValue::Undefined};
};

} // namespace quorvel
