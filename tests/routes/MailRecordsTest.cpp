// The mailbox's records, read from lists as a hostile server may write them.
#include "routes/Mail.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

#include <limits>

namespace quorvel {
namespace {

// Fills mail messages with extreme amounts, overlong texts and too many rows, decodes them, and
// compares the records that come out. Numbers out of range are expected to be brought to a bound
// and texts to be cut, while the letter itself is still read. The first test follows the fields of
// one letter, the second a whole list with its counters and its question which letter waits to be
// claimed. The tests share no state.
TEST(MailRecords, ALetterKeepsItsAmountsInRangeAndItsTextsCut)
{
    constexpr qint64 most64 = std::numeric_limits<qint64>::max();
    constexpr qint64 least64 = std::numeric_limits<qint64>::min();
    const std::string huge = hugeText().toStdString();
    // Each row holds the sent amount and time, then what must be read. Amounts are held between 0
    // and mostChips, so -1 gives 0; times lose only their negative values, and the largest one
    // stays as it is.
    for (const auto& [num, time, counted, when] :
         std::vector<std::tuple<qint64, qint64, qint64, qint64>>{{50'000, 1'700'000'000, 50'000, 1'700'000'000},
                                                                 {-1, -5, 0, 0},
                                                                 {least64, least64, 0, 0},
                                                                 {most64, most64, mostChips, most64}}) {
        mail_pb::msg letter;
        letter.set_id(4);
        letter.set_isreward(1);
        letter.set_prop_num(num);
        letter.set_timestamp(time);
        letter.set_title(huge);
        letter.set_content(huge);
        letter.set_prop_img(huge);
        const auto read = MailRecord::decode(letter);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->prop_num, counted) << num;
        EXPECT_EQ(read->timestamp, when) << time;
        // The size is in UTF-16 units, where one character may take two, so the limit is doubled;
        // the 3 is for the dots.
        EXPECT_TRUE(read->title.endsWith("...") && read->title.size() <= 2 * MailRecord::longestTitle + 3);
        EXPECT_TRUE(read->content.endsWith("...") && read->content.size() <= 2 * longestShownText + 3);
        EXPECT_TRUE(isHugeTextCut(read->prop_img, bound::address));
    }
    // Not UTF-8: what cannot be read is dropped, and nothing else.
    mail_pb::msg broken;
    // The literal is split because a hex escape takes all hex digits after it: "\xfeb" would be
    // one escape and not a byte followed by b.
    broken.set_title("a\xff\xfe"
                     "b");
    EXPECT_EQ(MailRecord::decode(broken)->title, "ab");
}

TEST(MailRecords, AListIsBoundedInRowsAndTellsWhatStillWaits)
{
    mail_pb::mailList list;
    // Ten letters more than the list keeps; the surplus must be dropped without refusing the rest.
    for (int id = 1; id <= MailList::mostRows + 10; ++id) {
        mail_pb::msg& letter = *list.add_msg_list();
        letter.set_id(id);
        letter.set_isreward(id == 3 ? 1 : 2);
    }
    // Even a notice with no field set counts as a row.
    list.add_notice_list();
    list.set_msgcnt(-4);
    list.set_rewardcnt(1);
    const auto read = MailList::decode(list);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mails.size(), size_t(MailList::mostRows));
    EXPECT_EQ(read->notices.size(), 1u);
    EXPECT_FALSE(read->unreadMail);
    EXPECT_TRUE(read->anyToClaim);
    EXPECT_FALSE(read->anyToDelete);
    // Only an attachment of kind 1 waits to be claimed, and a letter beyond the bound is none of them.
    EXPECT_TRUE(read->waitsToBeClaimed(3));
    EXPECT_FALSE(read->waitsToBeClaimed(4));
    EXPECT_FALSE(read->waitsToBeClaimed(MailList::mostRows + 5));
    EXPECT_TRUE(MailList::decode(mail_pb::mailList())->mails.empty());

    mail_pb::mailCnt count;
    // Each counter is judged alone: -3 becomes 0 and leaves the 2 beside it untouched.
    count.set_msgcnt(-3);
    count.set_noticecnt(2);
    EXPECT_EQ(MailCount::decode(count), (MailCount{0, 2}));
}

} // namespace
} // namespace quorvel
