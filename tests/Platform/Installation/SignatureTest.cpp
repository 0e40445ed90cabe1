// A key of only zero bytes checks no signature: it is a point of small order, for which a signature of
// the identity point and a zero scalar holds for about one message in four.
#include "Platform/Installation/Signature.h"

#include <gtest/gtest.h>

namespace Kinemora::Platform {
namespace {

TEST(Signature, AKeyOfOnlyZeroBytesChecksNoSignature)
{
    const QByteArray zeroKey(Ed25519PublicKeyBytes, '\0');
    // The identity point (y = 1), then s = 0.
    QByteArray forged(Ed25519SignatureBytes, '\0');
    forged[0] = '\x01';
    int accepted = 0;
    for (int n = 0; n < 64; ++n)
        accepted += isSignedBy("update " + QByteArray::number(n), forged, zeroKey) ? 1 : 0;
    EXPECT_EQ(accepted, 0);
}

TEST(Signature, KeysAndSignaturesOfAnotherLengthCheckNothing)
{
    QByteArray key(Ed25519PublicKeyBytes, '\x07');
    const QByteArray signature(Ed25519SignatureBytes, '\x01');
    EXPECT_FALSE(isSignedBy("data", signature, key.left(31)));
    EXPECT_FALSE(isSignedBy("data", signature.left(63), key));
    EXPECT_FALSE(isSignedBy("data", signature, QByteArray()));
}

} // namespace
} // namespace Kinemora::Platform
