// A chip with its amount printed on it.
#pragma once

#include "stage/View.h"

#include <optional>

namespace quorvel {

class Formats;

// The chip is centred on the node. Types are 1 to 8, and 10 for the top chip, which lies at a random tilt.
class JettonSprite : public View {
public:
    static constexpr int topType = 10;

    // Without both a type and an amount the node stays empty and only holds its fields.
    JettonSprite(Stage& stage, const Formats& formats, std::optional<int> type, std::optional<Chips> amount,
                 Uid ownerUid = 0, int ownerSeat = -1);

    void initJetton(int type, Chips amount);
    const QString& label() const { return m_label; }
    int getSeatId() const { return seatId; }
    void setSeatId(int seat) { seatId = seat; }

    // The picture of a type's chip without an amount.
    static QString getJettonType(int type);
    // Whole degrees, -45 to 45.
    static int RandomRot();

    // Whose chip it is, at the Hundreds table.
    Uid uid;
    int seatId;
    Chips num;

private:
    const Formats& m_formats;
    QString m_label;
};

} // namespace quorvel
