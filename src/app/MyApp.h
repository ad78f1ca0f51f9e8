// The application: owns the services, starts the chain of scenes, and answers what the phone reports.
#pragma once

#include "base/Signal.h"
#include "core/SqliteHelper.h"
#include "platform/NativeShell.h"

#include <memory>

namespace quorvel {

struct Deployment;
struct Device;
struct Services;
class Launch;
class Stage;

// How the process keeps memory: the first thing that the program does, before any thread starts.
void tuneAllocator();

// The window with the first screen as the last start of its size drew it, made before anything else: at most this
// long is spent waiting for that picture to reach the screen.
std::unique_ptr<Launch> launch(const Deployment& deployment);

class MyApp : public Lifetime {
public:
    MyApp(Device& device, Stage& stage);
    ~MyApp();

    void run();

    // Another object after each restart.
    Services& services() const { return *m_services; }
    Signal<Services&> restarted;
    // The player has asked to quit; whatever was sent has left.
    Signal<> exited;

private:
    void loadCfg();
    void restart();
    void listenToShell();
    void netChanged(const QString& isConn);

    Device& m_device;
    Stage& m_stage;
    std::optional<SqliteHelper> m_database;
    Lifetime m_untilDatabase;
    std::unique_ptr<Services> m_services;
    std::optional<NetType> m_curNetType;
};

} // namespace quorvel
