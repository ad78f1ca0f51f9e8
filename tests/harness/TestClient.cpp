/*
 * Drives the server in process: packets go straight to the hall over one connection, and what
 * comes back is parsed, joined and appended to an inbox that the queries read. Construction signs
 * in by device and keeps the token that a later reconnect presents. Replies arrive during the send
 * itself, so callers look at the inbox right after it and do not wait.
 */
#include "harness/TestClient.h"

#include "server/SignIn.h"
#include "wire/Commands.h"
#include "wire/Common.pb.h"
#include "wire/PrivateConfig.pb.h"

#include <gtest/gtest.h>

namespace quorvel::server {

TestClient::TestClient(Server& server, const QString& device)
    : m_server(server), m_player(&server.module<SignIn>().account(0, device))
{
    connect();
    send(Packet::enveloped(CMD::CLIENT_LOGIN, Query("login.sign").add("imei", device).add("thirdid", 0)));
    // Asking for the token after a refused login would fail the test inside latest, so the count
    // is checked first and the token stays empty.
    if (count(CMD::SERVER_LOGIN_SUCCESS) > 0)
        m_token = lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["token"].text();
}

TestClient::~TestClient()
{
    drop();
}

void TestClient::connect()
{
    const auto receive = [this](const QByteArray& bytes) {
        // One read can yield several packets, and a packet can be just a piece, for which the
        // joiner returns nothing yet.
        for (const Packet& packet : m_parser.read(bytes).packets) {
            if (auto whole = m_joiner.take(packet))
                m_inbox.push_back(std::move(*whole));
        }
    };
    m_connection = m_server.hall.connect({receive, [] {}});
}

void TestClient::send(const Packet& packet)
{
    m_server.hall.receive(*m_connection, packet.writeEnd().value());
}

Json TestClient::ask(Command cmd, const Query& query)
{
    // Counted before sending, so that an older answer to the same command, still in the inbox, is
    // not taken for the new one.
    const int before = count(cmd);
    send(Packet::enveloped(cmd, query));
    return count(cmd) > before ? lastJson(cmd) : Json();
}

void TestClient::enter(int gameId, int subGameId, int level)
{
    Common_pb::CommLoginRoom request;
    request.set_gameid(gameId);
    request.set_subgameid(subGameId);
    request.set_level(level);
    send(CMD::CLIENT_COMM_USER_LOGIN_ROOM, request);
}

void TestClient::drop()
{
    if (isConnected())
        m_server.hall.close(*m_connection);
}

void TestClient::reconnect()
{
    // The inbox survives, so later counts include packets from before the drop.
    drop();
    connect();
    send(Packet::enveloped(CMD::CLIENT_LOGIN, Query("login.token").add("token", m_token)));
}

int TestClient::count(Command cmd) const
{
    return int(std::ranges::count(m_inbox, cmd, &Packet::cmd));
}

std::vector<int> TestClient::tableMessages() const
{
    std::vector<int> subIds;
    for (const Packet& packet : m_inbox) {
        if (packet.cmd().main == CMD::ZJH_SUB_JOIN_BACK_CMD.main)
            subIds.push_back(packet.cmd().sub);
    }
    return subIds;
}

std::vector<int> TestClient::refusals() const
{
    std::vector<int> codes;
    for (const auto& report : all<PrivateConfig_pb::ReportErrorCode>(CMD::ZJH_SUB_REPORT_ERR_CODE))
        codes.push_back(report.errcode());
    return codes;
}

Json TestClient::lastJson(Command cmd) const
{
    return latest(cmd).readJson().value_or(Json());
}

Packet TestClient::latest(Command cmd) const
{
    const auto found = std::ranges::find(m_inbox.rbegin(), m_inbox.rend(), cmd, &Packet::cmd);
    if (found != m_inbox.rend())
        return *found;
    ADD_FAILURE() << "Nothing was received on " << cmd.key().toStdString();
    return Packet(cmd);
}

} // namespace quorvel::server
