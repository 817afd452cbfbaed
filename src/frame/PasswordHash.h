#pragma once

#include <QString>

// Secrets of the account slots (passwords, security answers) are kept only as
// salted PBKDF2-SHA256 digests in a self-describing text:
//   pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>
namespace passwordhash {

inline constexpr int defaultIterations = 100000;

// a fresh random salt each call, so equal secrets store differently
QString make(const QString &secret);
QString make(const QString &secret, int iterations);
// true when stored is a digest in the form above and secret derives to it;
// anything else (empty, clear text, damaged) never matches
bool verify(const QString &stored, const QString &secret);

// The count make() uses. Tests lower it to stay quick; a digest carries its
// own count, so verifying does not depend on it.
void setIterations(int iterations);

} // namespace passwordhash
