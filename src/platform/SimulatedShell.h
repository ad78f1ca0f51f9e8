// A native shell with no phone behind it. It answers as one would, and touches nothing outside the credentials.
#pragma once

#include "base/Clock.h"
#include "platform/NativeShell.h"

#include <QHash>

namespace quorvel {

class Credentials;

// Its social sign-ins hand out tokens that begin with "local:", which no real service accepts. Its payments report
// success and move no money.
class SimulatedShell : public NativeShell, public Lifetime {
public:
    using Method = std::function<NativeResult(const NativeCall&)>;

    SimulatedShell(Clock& clock, Credentials& credentials);

    NativeResult call(const NativeCall& call) override;
    std::optional<NetType> netType() const override { return NetType::WiFi; }
    QString deviceId() override;

    // Gives the shell a method of that name, on every target, in place of any that it had.
    void offer(const QString& name, Method method) { m_methods[name] = std::move(method); }

protected:
    // Offers methods that always work and return nothing but that.
    void offerActions(const QStringList& names, const std::function<void(const NativeCall&)>& action);
    // Calls back after a moment, with the answer in the form of the caller's platform.
    void answer(const NativeCall& call, const QString& android, const QJsonObject& ios);
    void later(Callback callback);
    // An argument by its position on Android and by its name on iOS.
    static QString textArgument(const NativeCall& call, qsizetype position, const QString& name);

    virtual int batteryPercent() const { return 100; }
    virtual bool saveToAlbum(const QString& path);

private:
    void offerSignIn();
    void offerPayments();
    void offerReports();
    void offerSharing();
    void signIn(const NativeCall& call, const QString& network);
    void reportBattery(const NativeCall& call);

    Clock& m_clock;
    Credentials& m_credentials;
    QHash<QString, Method> m_methods;
    Lifetime m_batteryReports;
};

} // namespace quorvel
