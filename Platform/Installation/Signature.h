#pragma once
// Whether a file came from its publisher: an Ed25519 signature of the whole content checked against the
// publisher's public key. Thread contract: thread-safe.
#include <QByteArray>

namespace Kinemora::Platform {

inline constexpr int Ed25519PublicKeyBytes = 32;
inline constexpr int Ed25519SignatureBytes = 64;

// True only when signature (64 raw bytes) is a valid signature of data under publicKey (32 raw bytes);
// a key or signature of another length, and a key of only zero bytes, is false.
bool isSignedBy(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

} // namespace Kinemora::Platform
