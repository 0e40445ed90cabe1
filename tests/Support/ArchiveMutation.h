/*
 * Copies a sample archive and edits the copy in a loop, each edit working on the result of the one
 * before. All randomness comes from the caller's generator by plain remainders, so the same sample
 * and generator state give the same bytes again. The result may still be well-formed or equal to
 * the sample.
 */
#pragma once
// Random edits of an archive's bytes for the fuzz tests: changed, inserted, removed and repeated bytes and
// the XML tokens that break a parser, one to eight edits an archive.
#include <QByteArray>

#include <random>

namespace Kinemora::Testing {

inline QByteArray mutatedArchive(const QByteArray& sample, std::mt19937& random)
{
    // The zero byte needs its explicit length: read as a C string it would be an empty token.
    static const QByteArray tokens[] = {"<",
                                        ">",
                                        "</",
                                        "/>",
                                        "&amp;",
                                        "&#0;",
                                        "&#x1F600;",
                                        "&#xD800;",
                                        "&bogus;",
                                        "<!--",
                                        "-->",
                                        "<![CDATA[",
                                        "]]>",
                                        "<?pi?>",
                                        "\"",
                                        "'",
                                        "=",
                                        "<!DOCTYPE r>",
                                        "\xff",
                                        "\xc3",
                                        QByteArray("\0", 1),
                                        "\x01",
                                        "<a>",
                                        "<a b=\"1\" b=\"2\">",
                                        "xmlns:x=\"u\"",
                                        "<x:y>"};
    QByteArray bytes = sample;
    const int edits = 1 + int(random() % 8);
    for (int e = 0; e < edits; ++e) {
        const int size = bytes.size();
        // May equal the size: inserts then append, while the edits of a single byte do nothing. An
        // empty array gives 0.
        const int at = size > 0 ? int(random() % unsigned(size + 1)) : 0;
        switch (random() % 6) {
        case 0:
            if (at < size)
                bytes[at] = char(random() & 0xff);
            break;
        case 1:
            bytes.insert(at, char(random() & 0xff));
            break;
        case 2:
            // QByteArray stops at the end: 31 bytes from position 8 of 10 remove two.
            bytes.remove(at, int(random() % 32));
            break;
        case 3:
            bytes.insert(at, tokens[random() % (sizeof tokens / sizeof tokens[0])]);
            break;
        case 4: {
            const int length = int(random() % 64);
            // The copied piece may be cut short by the end, or empty: 63 bytes from position 7 of
            // 10 give three.
            bytes.insert(at, bytes.mid(int(random() % unsigned(size + 1)), length));
            break;
        }
        default:
            // Flipping one bit always changes the byte, where case 0 may draw the value already
            // there.
            if (at < size)
                bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
        }
    }
    return bytes;
}

} // namespace Kinemora::Testing
