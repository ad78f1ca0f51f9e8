/*
 * Makes up a bot from its running number and random draws. The number settles the sex and base
 * name, the draws the rest; the chips are only returned, since a Purse lets nobody but Accounts
 * change its money.
 */
#include "server/Population.h"

namespace quorvel::server {
namespace {

constexpr std::array men{
    "สมชาย", "Oliver",   "ต้นกล้า", "Big Tony", "เสี่ยหมู",  "Marcus", "พี่เอก",  "Lucky Leo", "ก้องภพ", "Ethan",
    "บอส",   "Ace Jack", "ณัฐพล",  "Noah",     "เฮียเล้ง", "Raj",    "ธนวัฒน์", "Sam",       "ภูผา",   "Diego",
    "อาทิตย์", "Kenji",    "น้องเต้", "Victor",   "วีระ",    "Max",    "ลุงชัย",  "Owen",      "ปกรณ์",  "Felix",
};
constexpr std::array women{
    "มะลิ",   "Emma",   "น้ำฝน",  "Lady Luck", "พลอยใส", "Sophie", "แพรวา", "Mia",     "เจ๊หงส์", "Chloe",
    "ใบเตย", "Ruby",   "กานดา", "Priya",     "ฟ้าใส",   "Grace",  "ขวัญใจ", "Queenie", "ส้มโอ",  "Nina",
    "ดาว",   "Hannah", "ชมพู่",   "Zoe",       "แก้วตา",  "Ivy",    "ป้านิด",  "Bella",   "อรุณี",   "Jasmine",
};
constexpr std::array signatures{
    "", "Fortune favours the bold", "เล่นสนุกๆ ได้เพื่อนใหม่", "One more hand", "วันนี้ต้องรวย",
    "", "Never bluffs. Honest.",    "ดวงดีทุกวัน",
};

} // namespace

Chips inventPerson(Player& bot, int index, Random& random)
{
    bot.sex = 1 + index % 2;
    // Both arrays need the same length, or the two branches differ in type and do not compile.
    const auto& names = bot.sex == 1 ? men : women;
    const int turn = index / 2 / int(names.size());
    bot.nick = names[index / 2 % names.size()];
    // Each turn through the 30 names has its own hundred: index 125 is a woman on turn 2, with the
    // third name and a number from 101 to 199.
    if (turn > 0)
        bot.nick += QString::number(turn * 100 - random.between(1, 99));
    bot.sign = random.pick(signatures);
    bot.vipLevel = random.chance(30) ? random.between(1, 3) : 0;
    // Reads the vipLevel set just above, so it has to come second.
    bot.svipLevel = bot.isVip() && random.chance(40) ? random.between(1, 5) : 0;
    bot.playTimes = random.between(40, 9000);
    bot.winTimes = bot.playTimes * random.between(18, 42) / 100;

    // Many have little and a few have a lot.
    Chips money = random.between<Chips>(60'000, 400'000);
    // At most six triplings, so 400,000 can grow to about 292 million.
    for (int step = 0; step < 6 && random.chance(55); ++step)
        money = money * 3 + random.between(0, 999);
    return money;
}

} // namespace quorvel::server
