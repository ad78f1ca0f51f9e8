// The XXTEA block cipher, in the usual byte form: little-endian words, with the plain length as the last word.
#pragma once

#include <QByteArray>

#include <optional>

namespace quorvel {

// The key is cut or padded with zeros to 16 bytes.
QByteArray xxteaEncrypt(const QByteArray& plain, const QByteArray& key);
// Nothing when the bytes were not enciphered under this key.
std::optional<QByteArray> xxteaDecrypt(const QByteArray& cipher, const QByteArray& key);

} // namespace quorvel
