/*
 * Stores and checks secrets as salted PBKDF2-SHA256 text. make draws a 16-byte system-random salt
 * and derives a 32-byte key with the set iteration count. verify parses the stored text and
 * derives again with that text's own count, salt and key length, then compares the results.
 */
#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

namespace passwordhash {

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
// a tampered value must not make a check run for minutes
constexpr int maxIterations = 5000000;
// Starts at defaultIterations; setIterations changes it for later make() calls only.
int g_iterations = defaultIterations;

// PBKDF2 with HMAC-SHA256 (RFC 8018), written out here rather than taken from
// the network library, which the program then need not load at its start.
QByteArray derive(const QString &secret, const QByteArray &salt, int iterations, int length)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, secret.toUtf8());
    QByteArray key;
    // Each block yields 32 bytes, the SHA-256 length, so a 32-byte key takes one block. Blocks are
    // numbered from 1, and each index is fed big-endian after the salt.
    for (quint32 block = 1; key.size() < length; ++block) {
        const quint32 blockIndex = qToBigEndian(block);
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(reinterpret_cast<const char *>(&blockIndex), sizeof blockIndex);
        QByteArray u = hmac.result();
        QByteArray t = u;
        // With fewer than 2 iterations, t stays the first HMAC alone.
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        key += t;
    }
    key.truncate(length);
    return key;
}

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

void setIterations(int iterations)
{
    g_iterations = iterations;
}

QString make(const QString &secret)
{
    return make(secret, g_iterations);
}

QString make(const QString &secret, int iterations)
{
    quint32 words[saltBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), saltBytes);
    const QByteArray key = derive(secret, salt, iterations, keyBytes);
    // Example: "pbkdf2-sha256$100000$" followed by 24 base64 characters of salt, a '$' and 44 of
    // key. Base64 holds no '$', so verify's split finds exactly four parts.
    return QStringList{scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool verify(const QString &stored, const QString &secret)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > maxIterations)
        return false;
    // Strict decoding fails on stray characters instead of skipping them.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.isEmpty())
        return false;
    // The key length comes from the stored digest, so a digest of another length is still derived
    // and compared at that length.
    return equalInConstantTime(derive(secret, salt.decoded, iterations, int(key.decoded.size())), key.decoded);
}

} // namespace passwordhash
