/*
 * Checks the byte framing in both directions: packets are written and compared with hand-made hex,
 * and streams go through a PacketParser, which cuts them into packets, and then a PieceJoiner,
 * which turns pieces back into whole messages. The tests of splitting, joining and damage use
 * deliveries(), which renders its results as text, so that two ways of reading one stream can be
 * compared as lists. Parser and joiner both remember earlier input, so each call of deliveries()
 * starts with new ones.
 */
#include "support/Testing.h"
#include "wire/PacketParser.h"
#include "wire/Pieces.h"
#include "wire/Query.h"
#include "wire/packet.pb.h"

#include <QElapsedTimer>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QByteArray hex(const char* digits)
{
    // fromHex skips what is not a hex digit, so the spaces in the strings below only group the
    // bytes into fields.
    return QByteArray::fromHex(digits);
}

QString describe(const Packet& packet)
{
    return fill("%s/%d:%s", packet.cmd().key(), int(packet.dataType()), packet.readPHPData());
}

// What comes out of a parser and a joiner that are fed these reads.
QStringList deliveries(const QByteArrayList& reads)
{
    PacketParser parser;
    PieceJoiner joiner;
    QStringList delivered;
    for (const QByteArray& bytes : reads) {
        for (const Packet& packet : parser.read(bytes).packets) {
            if (const auto whole = joiner.take(packet))
                delivered.append(describe(*whole));
        }
    }
    return delivered;
}

QByteArray piece(quint16 sub, qint32 count, qint32 index, const QByteArray& chunk)
{
    // The body begins with count and index, eight bytes in the machine's own byte order, and the
    // chunk follows. The main command is fixed at 103, so sub alone tells messages apart.
    const std::array head{count, index};
    const QByteArray body = QByteArray(reinterpret_cast<const char*>(head.data()), sizeof(head)) + chunk;
    return *Packet({103, sub}, body, ContentType::Piece).writeEnd();
}

// All head and no body: total length 16, command 1 and 0, data type 2, then two 32-bit ones. The
// length counts the head itself, so 16 is the least that a packet can state.
const QByteArray heartbeat = hex("1000 0100 0000 0200 01000000 01000000");

TEST(Framing, WritesTheHeadInLittleEndian)
{
    // 0x17 is 23, the head and the seven bytes of act=a.b. The enveloped form puts 0a0b before its
    // text, the protobuf tag of field 1 and the length 11, which makes 16 + 2 + 11 = 29, or 0x1d.
    EXPECT_EQ(Packet({1, 0}).writeEnd(), heartbeat);
    EXPECT_EQ(Packet::bare({107, 42}, Query("a.b")).writeEnd(),
              hex("1700 6b00 2a00 0200 01000000 01000000") + "act=a.b");
    EXPECT_EQ(Packet::enveloped({103, 309}, Query("pay.log")).writeEnd(),
              hex("1d00 6700 3501 0200 01000000 01000000 0a0b") + "act=pay.log");
}

TEST(Framing, RefusesWhatCannotBeSent)
{
    // The length field has 16 bits: 65,519 bytes and the head make 65,535, or ffff, and one byte
    // more cannot be stated.
    EXPECT_TRUE(Packet({1, 1}, QByteArray(65'519, 'x')).writeEnd()->startsWith(hex("ffff")));
    EXPECT_FALSE(Packet({1, 1}, QByteArray(65'520, 'x')).writeEnd());
    EXPECT_FALSE(Packet({1, 1}, packet_pb::ClientPhpReq()).writeEnd());
}

TEST(Framing, GivesTheSamePacketsWhereverTheStreamIsSplit)
{
    // Five whole packets and the first five bytes of a sixth. The two of type 3 are pieces 0 and 1
    // of one message, so four deliveries are due, with the joined abc under type 0, and the cut
    // heartbeat must not appear.
    const QByteArray stream = heartbeat + hex("1200 6600 ec13 0100 07000000 09000000") + "{}" +
                              hex("1a00 6700 0700 0300 01000000 01000000 02000000 00000000") + "ab" +
                              hex("1900 6700 0700 0300 01000000 01000000 02000000 01000000") + "c" +
                              hex("1100 6400 0a00 0900 01000000 01000000") + "z" + heartbeat.first(5);
    for (qsizetype first = 0; first <= stream.size(); ++first) {
        // second starts at first, so empty reads are tried as well.
        for (qsizetype second = first; second <= stream.size(); ++second) {
            ASSERT_THAT(deliveries({stream.first(first), stream.sliced(first, second - first), stream.sliced(second)}),
                        ElementsAre("1,0/2:", "102,5100/1:{}", "103,7/0:abc", "100,10/9:z"))
                << first << ' ' << second;
        }
    }
}

TEST(Framing, ALengthUnderSixteenSpoilsTheStreamUntilTheReset)
{
    PacketParser parser;
    // The second head states 15. The good heartbeat before it is lost with its read, and later
    // reads get the same failure until reset().
    const auto result = parser.read(heartbeat + hex("0f00") + heartbeat.sliced(2));
    EXPECT_TRUE(result.failure.startsWith("PKG HEAD VERIFY ERROR, 0F 00 01"));
    EXPECT_THAT(result.packets, IsEmpty());
    EXPECT_EQ(parser.read(heartbeat).failure, result.failure);

    parser.reset();
    EXPECT_EQ(parser.read(heartbeat).packets.size(), 1);
}

TEST(Framing, JoinsOnlyWholeMessages)
{
    // Joins are kept apart by command, and the pieces must come in order from index 0 under one
    // count. A piece that breaks this drops the join, so the right piece after it completes
    // nothing. Index 0 begins anew, and a packet that is no piece ends the join too. The
    // seven-byte body is one short of holding count and index.
    const struct {
        const char* what;
        QByteArrayList reads;
        QStringList delivered;
    } cases[] = {
        {"one piece", {piece(1, 1, 0, "a")}, {"103,1/0:a"}},
        {"two commands at once",
         {piece(1, 2, 0, "a"), piece(2, 2, 0, "x"), piece(1, 2, 1, "b"), piece(2, 2, 1, "y")},
         {"103,1/0:ab", "103,2/0:xy"}},
        {"a packet in between", {piece(1, 3, 0, "a"), heartbeat, piece(1, 3, 1, "b"), piece(1, 3, 2, "c")}, {"1,0/2:"}},
        {"a lost piece, then a whole message",
         {piece(1, 3, 0, "a"), piece(1, 3, 2, "c"), piece(1, 1, 0, "d")},
         {"103,1/0:d"}},
        {"a piece twice in place of another", {piece(1, 3, 0, "a"), piece(1, 3, 0, "a"), piece(1, 3, 2, "c")}, {}},
        {"a count that changes", {piece(1, 2, 0, "a"), piece(1, 3, 1, "b"), piece(1, 3, 2, "c")}, {}},
        {"a message begun again",
         {piece(1, 3, 0, "a"), piece(1, 3, 1, "b"), piece(1, 2, 0, "x"), piece(1, 2, 1, "y")},
         {"103,1/0:xy"}},
        {"an index past the count", {piece(1, 2, 0, "a"), piece(1, 2, 2, "?"), piece(1, 2, 1, "b")}, {}},
        {"negative numbers", {piece(1, 0, -1, "a"), piece(1, -4, -5, "a")}, {}},
        {"a short body",
         {piece(1, 2, 0, "a"), *Packet({103, 1}, "1234567", ContentType::Piece).writeEnd(), piece(1, 2, 1, "b")},
         {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(deliveries(each.reads), each.delivered) << each.what;
}

TEST(Framing, BoundsThePendingJoins)
{
    // Each sub opens a join that lacks its second half, and sub 0 alone gets it. With 65 open, the
    // join of sub 0 is gone by then.
    const auto withJoins = [](int joins) {
        QByteArrayList reads;
        for (int sub = 0; sub < joins; ++sub)
            reads.append(piece(sub, 2, 0, "a"));
        return deliveries(reads << piece(0, 2, 1, "b"));
    };
    EXPECT_EQ(withJoins(64).size(), 1);
    EXPECT_THAT(withJoins(65), IsEmpty());

    // whole holds the answer to the last piece, so 0 means that the last piece completed nothing.
    // The limit is 8 << 20 = 8,388,608 joined bytes.
    const auto withBytes = [](qsizetype size) {
        PieceJoiner joiner;
        std::optional<Packet> whole;
        for (const Packet& each : splitIntoPieces(Packet({103, 1}, QByteArray(size, 'x'))))
            whole = joiner.take(each);
        return whole ? whole->readPb().size() : 0;
    };
    EXPECT_EQ(withBytes(8 << 20), 8 << 20);
    EXPECT_EQ(withBytes((8 << 20) + 1), 0);
}

TEST(Framing, ChecksAnInnerLength)
{
    // A 32-bit length comes first and bytes past it are ignored, so length 2 before abc gives ab.
    // Refused are a length cut to three bytes, 3 with two bytes left, -1, and 2,147,483,647, which
    // would overflow 32 bits if the length's own four bytes were added.
    const auto inner = [](const char* body) { return Packet({1, 1}, hex(body)).readSized(); };
    EXPECT_EQ(inner("02000000 6162 63"), "ab");
    EXPECT_EQ(inner("00000000"), "");
    for (const char* body : {"020000", "03000000 6162", "ffffffff 61", "ffffff7f"})
        EXPECT_FALSE(inner(body)) << body;
}

TEST(Framing, DamagedStreamsGiveTheSameHoweverTheyAreSplit)
{
    std::mt19937 random(7);
    qsizetype deliveredInAll = 0;
    for (int run = 0; run < 400; ++run) {
        QByteArray stream;
        for (int i = 0; i < 20; ++i)
            stream += random() % 4 ? piece(random() % 3, random() % 4, random() % 3, QByteArray(random() % 40, 'x'))
                                   : heartbeat;
        // Each eighth run stays undamaged; the others get up to seven random overwrites.
        for (int i = 0; i < run % 8; ++i)
            stream[random() % stream.size()] = char(random());

        QByteArrayList single;
        // No read of one byte can hold both the end of a packet and a bad head, so this list is
        // the fullest possible.
        for (const char byte : stream)
            single.append(QByteArray(1, byte));
        QByteArrayList reads;
        // The step uses the read just appended, 1 to 90 bytes or what is left, so it always moves
        // on.
        for (qsizetype at = 0; at < stream.size(); at += reads.back().size())
            reads.append(stream.mid(at, 1 + random() % 90));

        // A bad head takes the packets of its own read with it, so longer reads may deliver less.
        const QStringList all = deliveries(single);
        const QStringList some = deliveries(reads);
        // While the framing holds, both lists must be equal. Once a head is bad, the longer reads
        // may stop earlier but must not differ before that.
        ASSERT_EQ(some, PacketParser().read(stream).ok() ? all : all.mid(0, some.size())) << run;
        deliveredInAll += some.size();
    }
    // Without this, comparing empty lists would pass unnoticed.
    EXPECT_GT(deliveredInAll, 1000);
}

TEST(Framing, CostsTimeLinearInTheBytes)
{
    // Either would take minutes if a read copied what is buffered or what is left.
    QElapsedTimer timer;
    timer.start();
    PacketParser parser;
    EXPECT_EQ(parser.read(heartbeat.repeated(200'000)).packets.size(), 200'000);
    size_t packets = 0;
    for (const char& byte : Packet({1, 1}, QByteArray(Packet::maxBodySize, 'x')).writeEnd()->repeated(8))
        packets += parser.read({&byte, 1}).packets.size();
    EXPECT_EQ(packets, 8);
    EXPECT_LT(timer.elapsed(), 15'000);
}

} // namespace
} // namespace quorvel
