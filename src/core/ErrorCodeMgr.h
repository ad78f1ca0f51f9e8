// Turns the error codes that game servers report into messages. The tables are res/texts/errors.
#pragma once

#include "core/Config.h"
#include "core/TextTable.h"

namespace quorvel {

class ErrorCodeMgr {
public:
    ErrorCodeMgr(const Config& config, Resources& resources);

    // The values are the parameters of the server's report. A code without a row gives `textNotFound`.
    QString getErrMsg(int code, int gameId, const QStringList& values = {}) const;
    // For a code and a game id out of JSON, either of which may be no number.
    QString getErrMsg(const Json& code, const Json& gameId, const QStringList& values = {}) const;

private:
    const Config& m_config;
    TextTable m_tables;
};

} // namespace quorvel
