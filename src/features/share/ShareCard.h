// What the five share cards have in common: a picture about the player is drawn, captured into a file, and shown
// shrunk as a preview above the buttons that save it to the album or share it to Facebook or LINE.
#pragma once

#include "ui/Dialog.h"
#include "wire/Card.h"

namespace quorvel {

struct Services;

class ShareCard : public Dialog {
public:
    // The picture is on the screen this long before it is captured.
    static constexpr Millis captureDelay = 100ms;
    static constexpr Millis previewTime = 200ms;

    ShareCard(Services& services, const QString& layoutStem);

    // The mask does not close a card: its buttons do.
    bool isKeptWhenClosed() const override { return false; }
    // The captured file; empty until a capture has succeeded.
    const QString& imagePath() const { return m_imagePath; }

    // Three cards fanned as the table fans them, a back for each one that is missing.
    static void drawCards(Stage& stage, const Node& holder, const std::vector<Card>& cards, double lift,
                          double scale = 1);

protected:
    // Shows and fills the picture with the player's head, VIP title and nick, then captures it.
    void init(const Node& picture, Uid uid, const QString& fid, const QString& nick);
    // What the close button does.
    virtual void closeCard() { clearDialog(); }

    Services& m_services;

private:
    void TestShare();
    // Nothing else happens until the capture has reported, on a later frame.
    void onCaptured(bool succeeded, const QString& path);
    void ImageAction(const QString& path);
    void save();

    QString m_imagePath;
};

} // namespace quorvel
