#include "features/share/ShareRules.h"

#include "table/HandClass.h"

namespace quorvel {
namespace {

// The pictures of the six classes follow each other, from the high card's.
constexpr int firstHandPicture = 17;
constexpr int lastRankedPlace = 500;

} // namespace

QString handPicture(const QString& folder, int cardtype)
{
    const int number = firstHandPicture + int(classOf(cardtype)) - int(HandClass::HighCard);
    return folder + "Share_Game_info" + QString::number(number) + ".png";
}

QString placeText(int rank, const QString& suffix)
{
    return (rank > lastRankedPlace ? QString("500+") : QString::number(rank)) + suffix;
}

QString rankLineKey(int Ftype, int FriendType)
{
    const bool friends = FriendType == 1;
    if (Ftype == 1)
        return friends ? "Share_String5" : "Share_String2";
    return friends ? "Share_String6" : "Share_String1";
}

} // namespace quorvel
