/*
 * Works on whole byte strings as blocks of 32-bit words, changed in place. Encryption appends the
 * plain length as a last word and runs the rounds forwards; decryption runs the same rounds and
 * words backwards, then uses that length to check the result and cut off the padding.
 */
#include "base/Xxtea.h"

#include <QtEndian>

#include <vector>

namespace quorvel {
namespace {

using Words = std::vector<quint32>;

constexpr quint32 delta = 0x9E3779B9;
constexpr qsizetype keyBytes = 16;

Words toWords(const QByteArray& bytes)
{
    Words words((bytes.size() + 3) / 4);
    qFromLittleEndian<quint32>(bytes.leftJustified(words.size() * 4, '\0').constData(), words.size(), words.data());
    return words;
}

QByteArray toBytes(const Words& words)
{
    QByteArray bytes(words.size() * 4, '\0');
    qToLittleEndian<quint32>(words.data(), words.size(), bytes.data());
    return bytes;
}

quint32 roundsFor(const Words& block)
{
    // Short blocks get more rounds: 2 words give 6 + 26 = 32, 53 or more give 6. The block must
    // not be empty, which both callers ensure by returning early.
    return 6 + 52 / block.size();
}

// Reads the neighbours of word `at`, wrapping at the ends, but not that word itself, so decryption
// can subtract exactly what encryption added.
quint32 mix(const Words& block, size_t at, quint32 sum, const Words& key)
{
    const quint32 y = block[(at + 1) % block.size()];
    const quint32 z = block[(at + block.size() - 1) % block.size()];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(at ^ sum >> 2) & 3] ^ z));
}

} // namespace

QByteArray xxteaEncrypt(const QByteArray& plain, const QByteArray& key)
{
    if (plain.isEmpty())
        return {};
    const Words keyWords = toWords(key.leftJustified(keyBytes, '\0', true));
    Words block = toWords(plain);
    block.push_back(plain.size());
    for (quint32 round = 1; round <= roundsFor(block); ++round) {
        for (size_t at = 0; at < block.size(); ++at)
            block[at] += mix(block, at, round * delta, keyWords);
    }
    return toBytes(block);
}

std::optional<QByteArray> xxteaDecrypt(const QByteArray& cipher, const QByteArray& key)
{
    if (cipher.isEmpty())
        return QByteArray();
    if (cipher.size() < 8 || cipher.size() % 4 != 0)
        return std::nullopt;
    const Words keyWords = toWords(key.leftJustified(keyBytes, '\0', true));
    Words block = toWords(cipher);
    for (quint32 round = roundsFor(block); round > 0; --round) {
        for (size_t at = block.size(); at-- > 0;)
            block[at] -= mix(block, at, round * delta, keyWords);
    }
    const qint64 length = block.back();
    // For 5 plain bytes the block has 2 + 1 words, and (5 + 3) / 4 = 2 matches.
    if ((length + 3) / 4 != std::ssize(block) - 1)
        return std::nullopt;
    return toBytes(block).left(length);
}

} // namespace quorvel
