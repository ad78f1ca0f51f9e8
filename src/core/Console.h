// Where log lines go.
#pragma once

#include <QString>

#include <source_location>

namespace quorvel {

class Clock;
struct Config;
struct Deployment;
struct UserInfo;

class LogOutput {
public:
    virtual ~LogOutput() = default;
    virtual void print(const QString& line, const std::source_location& where) = 0;
};

// Windows and Android put the date and the source position before a line. Windows also appends it to a file of the
// signed-in player's, "cache/log/<user id>.log".
class Console final : public LogOutput {
public:
    Console(const Clock& clock, const Deployment& deployment, const Config& config, const UserInfo& userInfo)
        : m_clock(clock), m_deployment(deployment), m_config(config), m_userInfo(userInfo)
    {}

    void print(const QString& line, const std::source_location& where) override;

private:
    const Clock& m_clock;
    const Deployment& m_deployment;
    const Config& m_config;
    const UserInfo& m_userInfo;
    // The log's folder is made, and made the owner's, from the writable directory down once a run.
    bool m_folderMade = false;
};

// The file's name without its folders.
QString sourceNameOf(const std::source_location& where);

} // namespace quorvel
