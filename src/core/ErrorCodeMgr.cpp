/*
 * Looks up a row by game table and code, takes its text in the player's language and fills the
 * report's values into it.
 */
#include "core/ErrorCodeMgr.h"

#include "base/Fill.h"

namespace quorvel {

ErrorCodeMgr::ErrorCodeMgr(const Config& config, Resources& resources)
    : m_config(config), m_tables(resources, "texts/errors")
{}

QString ErrorCodeMgr::getErrMsg(int code, int gameId, const QStringList& values) const
{
    const Json row = m_tables[gameId == GameID::Hundred ? "Hundred" : "Normal"][QString::number(code)];
    // A language that the row lacks falls back to its "Default" text, and then to `textNotFound`.
    return fillList(row[languageName(m_config.language)].text(row["Default"].text(textNotFound)), values);
}

QString ErrorCodeMgr::getErrMsg(const Json& code, const Json& gameId, const QStringList& values) const
{
    if (!code.isNumber() || !gameId.isNumber())
        return fill("error parameter of Code or Gameid:%s %s", code.text(), gameId.text());
    return getErrMsg(code.intOr(-1), gameId.intOr(0), values);
}

} // namespace quorvel
