/*
 * Cuts a long body into numbered pieces and puts such pieces together again. Each piece repeats
 * the command of the whole and starts with the count and its own index, both little-endian. The
 * joiner keeps one unfinished message per command, so pieces of different commands may interleave,
 * while those of one command must follow each other in order. `m_pendingBytes` is the sum of the
 * bytes in all joins, so whatever adds or removes a join must adjust it.
 */
#include "wire/Pieces.h"

#include <QDebug>
#include <QtEndian>

namespace quorvel {

std::vector<Packet> splitIntoPieces(const Packet& packet, qsizetype chunkSize)
{
    const QByteArray& body = packet.readPb();
    if (body.size() <= chunkSize)
        return {packet};

    std::vector<Packet> pieces;
    // Rounds up, so that a remainder gets a piece of its own: 10 bytes in chunks of 4 give 3
    // pieces, of 4, 4 and 2 bytes. The chunk size must be above zero.
    const auto count = qint32((body.size() + chunkSize - 1) / chunkSize);
    for (qint32 index = 0; index < count; ++index) {
        QByteArray head(Packet::pieceHeadSize, 0);
        qToLittleEndian(count, head.data());
        qToLittleEndian(index, head.data() + sizeof(count));
        pieces.emplace_back(packet.cmd(), head + body.mid(index * chunkSize, chunkSize), ContentType::Piece);
    }
    return pieces;
}

std::optional<Packet> PieceJoiner::take(Packet packet)
{
    if (packet.dataType() != ContentType::Piece) {
        reset();
        return packet;
    }

    const Command cmd = packet.cmd();
    const auto piece = packet.readPHPSubData();
    if (!piece) {
        qInfo() << "Dropped a malformed piece of" << cmd.key();
        remove(cmd);
        return {};
    }

    // Pieces come in order. One out of place means that others were lost, and what was gathered cannot be whole.
    if (const auto open = m_subPackets.find(cmd);
        open != m_subPackets.end() && (piece->index != open->second.pieces || piece->count != open->second.count)) {
        qInfo() << "Dropped" << cmd.key() << "after" << open->second.pieces << "of" << open->second.count
                << "pieces, for piece" << piece->index << "of" << piece->count;
        // The piece itself is not lost yet: with index 0 it opens a new join below, with any other
        // index it is dropped by the next check.
        remove(cmd);
    }
    if (piece->index != 0 && !m_subPackets.contains(cmd)) {
        qInfo() << "Dropped piece" << piece->index << "of" << piece->count << "of" << cmd.key()
                << "without those before it";
        return {};
    }

    // Creates the join for piece 0 and finds it for the later ones.
    Join& join = m_subPackets[cmd];
    join.bytes += piece->chunk;
    join.count = piece->count;
    ++join.pieces;
    m_pendingBytes += piece->chunk.size();
    const bool last = join.pieces == join.count;
    // Going over the byte limit drops every join, this one included, even on its last piece. The
    // limit on joins leaves out a message that is just being completed, since its entry goes away
    // at once.
    if (m_pendingBytes > maxPendingBytes || (!last && m_subPackets.size() > maxPendingJoins)) {
        qInfo() << "Dropped" << m_subPackets.size() << "unfinished messages of" << m_pendingBytes << "bytes";
        reset();
        return {};
    }
    if (!last)
        return {};
    // `remove` also takes the bytes off the pending total.
    return Packet(cmd, remove(cmd).bytes, ContentType::Joined);
}

void PieceJoiner::reset()
{
    m_subPackets.clear();
    m_pendingBytes = 0;
}

PieceJoiner::Join PieceJoiner::remove(Command cmd)
{
    auto entry = m_subPackets.extract(cmd);
    if (!entry)
        return {};
    m_pendingBytes -= entry.mapped().bytes.size();
    return std::move(entry.mapped());
}

} // namespace quorvel
