// The things that fly from seat to seat: the nine thrown props and the letter of a friend request.
#pragma once

#include "stage/Node.h"

namespace quorvel {

class SoundManager;

constexpr int propCount = 9;

QString propIcon(int number);

// Points are the table's. A number outside 1 to 9 throws nothing. Each flight clears itself away.
void throwProp(const Node& table, SoundManager& sound, Point from, Point to, int number);
void flyFriendMail(const Node& table, Point from, Point to);

} // namespace quorvel
