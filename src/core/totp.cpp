/*
 * Makes and checks time-based codes. The prefix and the caller's key are joined, written as Base32
 * and stretched to an HMAC key, which signs the number of the current interval. Validation makes
 * the code anew and compares, so both sides need the same prefix, interval and nearly the same
 * clock.
 */
#include "core/totp.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr int prefixLength = 8;
constexpr int shortestHmacKey = 32;

QByteArray toBase32(const QString &text)
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QByteArray encoded;
    unsigned bits = 0;
    int bitCount = 0;
    for (const QChar character : text) {
        bits = bits << 8 | character.cell();
        // Older bits may shift out at the top, since at most four are still pending here. "a" is
        // 01100001: 01100 gives "M", and the remaining 001, filled to 00100, gives "E", padded to
        // "ME======".
        for (bitCount += 8; bitCount >= 5; bitCount -= 5)
            encoded += alphabet[bits >> (bitCount - 5) & 31];
    }
    if (bitCount > 0)
        encoded += alphabet[bits << (5 - bitCount) & 31];
    return encoded.leftJustified((encoded.size() + 7) / 8 * 8, '=');
}

// The key is the Base32 text itself, not the bytes it stands for: the clients in the field derive it this way.
QByteArray hmacKeyOf(const QString &secret)
{
    const QByteArray text = toBase32(secret);
    return text.size() < shortestHmacKey ? text.repeated(shortestHmacKey).left(shortestHmacKey) : text;
}

} // namespace

bool TOTPHelper::isConfigured() const
{
    // toBase32() keeps only the low byte of a character, so others would lose part of their value.
    return m_prefix.size() == prefixLength
           && std::ranges::all_of(m_prefix, [](QChar character) { return character.unicode() < 128; });
}

QString TOTPHelper::generateCode(const QString &key, qint64 interval) const
{
    QByteArray counter(sizeof(qint64), 0);
    qToBigEndian(m_clock.now().toSecsSinceEpoch() / interval, counter.data());
    const QByteArray digest =
        QMessageAuthenticationCode::hash(counter, hmacKeyOf(m_prefix + key), QCryptographicHash::Sha256);
    // The last four bits pick an offset from 0 to 15, so the four bytes read stay inside the
    // 32-byte digest.
    const quint32 number = qFromBigEndian<quint32>(digest.constData() + (digest.back() & 0x0F)) & 0x7FFF'FFFF;
    return QString::number(number % 1'000'000).rightJustified(codeLength, '0');
}

bool TOTPHelper::validateCode(const QString &key, qint64 interval, const QString &code) const
{
    if (!isConfigured() || code.size() != codeLength)
        return false;
    // Every digit is compared, so that the time taken tells nothing.
    const QString expected = generateCode(key, interval);
    int difference = 0;
    for (int index = 0; index < codeLength; ++index)
        difference |= expected[index].unicode() ^ code[index].unicode();
    return difference == 0;
}

std::chrono::milliseconds TOTPHelper::getElapsedTime(qint64 interval) const
{
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // With an interval of 30 seconds, 95,250 ms gives 95 % 30 = 5 seconds plus 250 ms, so 5,250
    // ms.
    return std::chrono::milliseconds(now / 1000 % interval * 1000 + now % 1000);
}
