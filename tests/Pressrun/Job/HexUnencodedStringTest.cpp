// The paths of the "-encoded-utf8" options.
#include <gtest/gtest.h>

#include <QString>

#include "Pressrun/Job/HexUnencodedString.h"

namespace {

struct HexCase {
    const char* encoded;
    const char* decoded;
};

class HexUnencodedString : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexUnencodedString, DecodesUtf8Bytes)
{
    EXPECT_EQ(Pressrun::hexUnencodedStringUtf8(QString::fromLatin1(GetParam().encoded)),
              QString::fromUtf8(GetParam().decoded));
}

INSTANTIATE_TEST_SUITE_P(Cases, HexUnencodedString,
                         ::testing::Values(HexCase{"2f746d702f6d6f64656c", "/tmp/model"},
                                           HexCase{"2F746D702F6D6F64656C", "/tmp/model"},
                                           // A zero byte ends the path.
                                           HexCase{"2f746d70002f6d6f64656c", "/tmp"}, HexCase{"c3a9", "\xc3\xa9"},
                                           // Other characters are skipped; a lone leading digit is a byte.
                                           HexCase{"61-62 63", "abc"},
                                           HexCase{"16162",
                                                   "\x01"
                                                   "ab"},
                                           HexCase{"", ""}));

} // namespace
