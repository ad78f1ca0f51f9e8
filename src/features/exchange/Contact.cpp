/*
 * Reads and writes the contact under one key of the per-user state, and tests whether a text reads
 * as a number.
 */
#include "features/exchange/Contact.h"

#include "core/GameDataUtil.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace quorvel {
namespace {

constexpr const char* key = "UserConnectMsg";

} // namespace

Contact Contact::load(GameDataUtil& state)
{
    const Json saved = state.getData(key);
    return {.name = saved["name"].text(), .phonenum = saved["phonenum"].text(), .address = saved["address"].text()};
}

void Contact::save(GameDataUtil& state) const
{
    // Starts from the stored record, so members other than these three survive; a record that is
    // no object starts out empty.
    QJsonObject saved = state.getData(key).value().toObject();
    saved["name"] = name;
    saved["phonenum"] = phonenum;
    saved["address"] = address;
    state.setData(key, Json(saved));
}

bool readsAsNumber(const QString& text)
{
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)");
    return number.match(text).hasMatch();
}

} // namespace quorvel
