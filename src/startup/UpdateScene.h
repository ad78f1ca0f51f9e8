// The first scene: unpacks what shipped with the app, then applies the server's updates or sends the player to the
// store.
#pragma once

#include "startup/DownloadScene.h"

namespace quorvel {

enum class UpdateKind { None, Hot, Store };

struct UpdateOffer {
    UpdateKind kind;
    bool forced;
    // The archive's address, and what the prompt says of the version when the entry has it; both cut to their bounds.
    QString url;
    std::optional<QString> descr;

    static UpdateOffer of(const Json& entry);
    bool operator==(const UpdateOffer&) const = default;
};

class UpdateScene final : public DownloadScene {
public:
    explicit UpdateScene(Services& services);

    void onEnter() override;

private:
    struct ShippedArchive {
        const char* name;
        const char* folder;
        const char* marker;
    };

    // Shipped, and not unpacked yet.
    bool isDue(const ShippedArchive& archive) const;
    void unpackShipped(const ShippedArchive& archive, const Callback& next, const Callback& failed);
    void countDownToExit(int seconds);

    void checkUpdate(const Json& entry) override;
    void reStartApp() override;
    void goOn() override;
};

} // namespace quorvel
