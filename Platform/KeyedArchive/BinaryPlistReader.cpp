// The binary form: "bplist00", the objects, a table of their offsets and a 32-byte trailer giving the sizes
// of offsets and references, the object count, the top object and where the table starts.
#include "Platform/KeyedArchive/PlistReader.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace Kinemora::Platform {
namespace {

constexpr std::uint64_t binaryPlistHeaderSize = 8;
constexpr std::uint64_t binaryPlistTrailerSize = 32;

// Works in two steps: readTrailer checks the sizes, the count and every object's offset, then
// object and parse call each other down from the top object. Once readTrailer has succeeded,
// objects lie in [8, m_tableOffset), and m_offsets, m_made and m_progress all have one entry per
// object. A null PlistPointer means failure and is passed straight up, so one bad object that is
// reached ends the whole reading.
class BinaryPlistParser {
public:
    explicit BinaryPlistParser(const QByteArray& bytes)
        : m_bytes(reinterpret_cast<const unsigned char*>(bytes.constData()))
        , m_size(std::uint64_t(bytes.size()))
    {
    }

    PlistReadResult read()
    {
        PlistReadResult result;
        if (!readTrailer()) {
            result.error = m_error;
            return result;
        }
        result.root = object(m_topObject, 0);
        if (!result.root)
            result.error = m_error;
        return result;
    }

private:
    // Reading marks an object whose parse is still on the call stack; meeting it again there means
    // a cycle.
    enum class Progress : unsigned char { Unread, Reading, Read };

    // Keeps the first reason, the one nearest the cause; later calls on the way out change
    // nothing. The false it returns lets a check end in "return fail(...)".
    bool fail(const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = reason;
        return false;
    }

    // True when [at, at + length) lies inside [begin, end), overflow-safe.
    static bool within(std::uint64_t at, std::uint64_t length, std::uint64_t begin, std::uint64_t end)
    {
        // at + length could wrap past 64 bits; end - at cannot, since at <= end is tested first.
        // With end 100, an at of 90 allows a length up to 10.
        return at >= begin && at <= end && length <= end - at;
    }

    // Has no bounds test of its own: callers check the range first. With width 2 the bytes 0x01
    // 0x02 give 258; a width above 8 would push the leading bytes out of the value.
    std::uint64_t bigEndian(std::uint64_t at, int width) const
    {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | m_bytes[at + std::uint64_t(i)];
        return value;
    }

    bool readTrailer()
    {
        // Also keeps the subtraction for the trailer's position from wrapping.
        if (m_size < binaryPlistHeaderSize + binaryPlistTrailerSize)
            return fail(QStringLiteral("the file is too short for a binary property list"));
        const std::uint64_t trailer = m_size - binaryPlistTrailerSize;
        m_offsetSize = m_bytes[trailer + 6];
        m_referenceSize = m_bytes[trailer + 7];
        const std::uint64_t count = bigEndian(trailer + 8, 8);
        m_topObject = bigEndian(trailer + 16, 8);
        m_tableOffset = bigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_referenceSize < 1 || m_referenceSize > 8)
            return fail(QStringLiteral("offset or reference size outside 1 to 8"));
        if (count == 0 || m_topObject >= count)
            return fail(QStringLiteral("the top object lies outside the object table"));
        // Dividing first caps count by the file's size, so count * m_offsetSize cannot wrap and
        // the vectors below stay in proportion to the file. A file of 140 bytes has its trailer at
        // 108, so 2-byte offsets allow at most (108 - 8) / 2 = 50 objects.
        if (m_tableOffset < binaryPlistHeaderSize || count > (trailer - binaryPlistHeaderSize) / m_offsetSize
            || !within(m_tableOffset, count * m_offsetSize, binaryPlistHeaderSize, trailer))
            return fail(QStringLiteral("the offset table lies outside the file"));
        m_offsets.resize(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            m_offsets[i] = bigEndian(m_tableOffset + i * m_offsetSize, m_offsetSize);
            // Puts each object's marker byte inside the objects, which is why parse reads it
            // without a test.
            if (m_offsets[i] < binaryPlistHeaderSize || m_offsets[i] >= m_tableOffset)
                return fail(QStringLiteral("an object offset lies outside the objects"));
        }
        m_made.resize(count);
        m_progress.assign(count, Progress::Unread);
        return true;
    }

    // A length: the marker's low four bits, or 15 and an integer object after the marker.
    bool readLength(std::uint64_t& at, unsigned marker, std::uint64_t& length)
    {
        length = marker & 0x0f;
        // Marker 0x53 gives 3 at once. Marker 0x5f followed by 0x10 0x14 gives 20, and at moves on
        // 2 bytes to where the content starts.
        if (length != 0x0f)
            return true;
        if (!within(at, 1, binaryPlistHeaderSize, m_tableOffset) || (m_bytes[at] & 0xf0) != 0x10)
            return fail(QStringLiteral("a length is not an integer"));
        const int width = 1 << (m_bytes[at] & 0x0f);
        if (width > 8 || !within(at + 1, std::uint64_t(width), binaryPlistHeaderSize, m_tableOffset))
            return fail(QStringLiteral("a length lies outside the objects"));
        length = bigEndian(at + 1, width);
        at += 1 + std::uint64_t(width);
        return true;
    }

    bool readReferences(std::uint64_t at, std::uint64_t count, std::vector<std::uint64_t>& references)
    {
        // at is never past m_tableOffset here, so the difference cannot wrap. With 10 bytes left
        // and 2-byte references, 5 fit; the test comes before the resize so that a false count
        // cannot ask for huge memory.
        if (count > (m_tableOffset - at) / m_referenceSize)
            return fail(QStringLiteral("references lie outside the objects"));
        references.resize(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            references[i] = bigEndian(at + i * m_referenceSize, m_referenceSize);
            // Lets object index its vectors without a test of its own, as the check of m_topObject
            // does for the first call.
            if (references[i] >= m_offsets.size())
                return fail(QStringLiteral("a reference lies outside the object table"));
        }
        return true;
    }

    // Makes each object once: a further reference gets the same shared PlistValue, so many
    // references to one large object cost one parse. The depth is tested only when an object is
    // first made, which is enough to bound the recursion.
    PlistPointer object(std::uint64_t index, int depth)
    {
        if (m_progress[index] == Progress::Read)
            return m_made[index];
        if (m_progress[index] == Progress::Reading) {
            fail(QStringLiteral("a value contains itself"));
            return {};
        }
        if (depth > maximumPlistDepth) {
            fail(QStringLiteral("values nested deeper than %1 levels").arg(maximumPlistDepth));
            return {};
        }
        // Has to be set before parse, which may come back to this index through the object's own
        // items.
        m_progress[index] = Progress::Reading;
        PlistPointer made = parse(m_offsets[index], depth);
        // The object stays at Reading, which does no harm because the failure ends the whole
        // reading.
        if (!made)
            return {};
        m_made[index] = made;
        m_progress[index] = Progress::Read;
        return made;
    }

    // at arrives on the marker and then stands just past it, on the content or on a separate
    // length. A case that breaks out of the switch ends in the unknown marker error below.
    PlistPointer parse(std::uint64_t at, int depth)
    {
        const unsigned marker = m_bytes[at++];
        const auto value = [](PlistValue::Kind kind) { return std::make_shared<PlistValue>(kind); };
        const auto inside = [&](std::uint64_t length) {
            return within(at, length, binaryPlistHeaderSize, m_tableOffset)
                || fail(QStringLiteral("a value lies outside the objects"));
        };
        std::uint64_t length = 0;
        switch (marker >> 4) {
        case 0x0:
            // 0x08 is false and 0x09 is true; the group's other markers, 0x00 among them, are
            // refused.
            if (marker == 0x08 || marker == 0x09) {
                auto made = value(PlistValue::Kind::Boolean);
                made->boolean = marker == 0x09;
                return made;
            }
            break;
        case 0x1: {
            const int width = 1 << (marker & 0x0f);
            if (width > 16 || !inside(std::uint64_t(width)))
                return {};
            auto made = value(PlistValue::Kind::Integer);
            if (width == 16) {
                // 128 bits: kept when the high half only extends the low one.
                const std::uint64_t high = bigEndian(at, 8);
                const std::uint64_t low = bigEndian(at + 8, 8);
                if (high != 0 && !(high == ~std::uint64_t(0) && (low >> 63) != 0)) {
                    fail(QStringLiteral("an integer wider than 64 bits"));
                    return {};
                }
                // integer holds only the bits, so this flag tells two readings apart. With all 64
                // low bits set, a high half of 0 means 2^64 - 1 and sets the flag; a high half of
                // all ones means -1 and leaves it clear.
                made->unsignedInteger = high == 0 && (low >> 63) != 0;
                made->integer = std::int64_t(low);
            } else {
                // 1, 2 and 4 bytes are unsigned, 8 bytes signed.
                made->integer = std::int64_t(bigEndian(at, width));
            }
            return made;
        }
        case 0x2:
        case 0x3: {
            const bool date = marker == 0x33;
            const unsigned width = date ? 8 : 1u << (marker & 0x0f);
            if ((marker >> 4) == 0x3 && !date)
                break;
            // When inside fails it has already recorded its reason, and fail keeps that one over
            // the unknown marker reported after the break.
            if ((width != 4 && width != 8) || !inside(width))
                break;
            auto made = value(date ? PlistValue::Kind::Date : PlistValue::Kind::Real);
            if (width == 4) {
                const quint32 bits = quint32(bigEndian(at, 4));
                float single;
                // Copies the bit pattern, not the number: 0x3fc00000 becomes 1.5, where a
                // conversion would give 1069547520.
                std::memcpy(&single, &bits, sizeof single);
                made->real = single;
                made->singlePrecision = true;
            } else {
                const std::uint64_t bits = bigEndian(at, 8);
                std::memcpy(&made->real, &bits, sizeof made->real);
            }
            return made;
        }
        case 0x4:
        case 0x5: {
            if (!readLength(at, marker, length) || !inside(length))
                return {};
            const char* const start = reinterpret_cast<const char*>(m_bytes + at);
            if ((marker >> 4) == 0x4) {
                auto made = value(PlistValue::Kind::Data);
                // Copies the bytes, so the value does not depend on the input buffer after
                // reading.
                made->data = QByteArray(start, int(length));
                return made;
            }
            auto made = value(PlistValue::Kind::String);
            made->string = QString::fromLatin1(start, int(length));
            return made;
        }
        case 0x6: {
            if (!readLength(at, marker, length))
                return {};
            // length counts 16-bit units, not bytes. Halving the room left, rather than doubling
            // length first, keeps length * 2 from wrapping.
            if (length > (m_tableOffset - at) / 2 || !inside(length * 2)) {
                fail(QStringLiteral("a value lies outside the objects"));
                return {};
            }
            QString text(int(length), Qt::Uninitialized);
            for (std::uint64_t i = 0; i < length; ++i)
                text[int(i)] = QChar(ushort(bigEndian(at + 2 * i, 2)));
            auto made = value(PlistValue::Kind::String);
            made->string = text;
            return made;
        }
        case 0x8: {
            // The low bits hold the width less one, not a power of two as for integers: 0x80 has 1
            // byte, 0x81 has 2.
            const int width = int(marker & 0x0f) + 1;
            if (width > 8 || !inside(std::uint64_t(width)))
                break;
            auto made = value(PlistValue::Kind::Uid);
            made->uid = bigEndian(at, width);
            return made;
        }
        case 0xa:
        case 0xc:
        case 0xd: {
            const bool dictionary = (marker >> 4) == 0xd;
            if (!readLength(at, marker, length))
                return {};
            // A length of 2^63 doubled would wrap to 0 and pass readReferences with an empty list,
            // which the loop below would then read past.
            if (dictionary && length > std::numeric_limits<std::uint64_t>::max() / 2) {
                fail(QStringLiteral("references lie outside the objects"));
                return {};
            }
            std::vector<std::uint64_t> references;
            if (!readReferences(at, dictionary ? length * 2 : length, references))
                return {};
            auto made = value(dictionary ? PlistValue::Kind::Dictionary : PlistValue::Kind::Array);
            made->items.reserve(length);
            for (std::uint64_t i = 0; i < length; ++i) {
                if (dictionary) {
                    const PlistPointer key = object(references[i], depth + 1);
                    if (!key)
                        return {};
                    if (key->kind() != PlistValue::Kind::String) {
                        fail(QStringLiteral("a dictionary key is not a string"));
                        return {};
                    }
                    made->keys.push_back(key->string);
                }
                // All key references come first, then all values in the same order. With 2 entries
                // the list is key 0, key 1, value 0, value 1, so the value of key 1 is at 2 + 1 =
                // 3.
                const PlistPointer item = object(references[dictionary ? length + i : i], depth + 1);
                if (!item)
                    return {};
                made->items.push_back(item);
            }
            if (dictionary)
                made->indexKeys();
            return made;
        }
        default:
            break;
        }
        fail(QStringLiteral("an unknown value marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
        return {};
    }

    // Borrowed from the caller's QByteArray, which has to outlive the parser; readBinaryPlist uses
    // the parser up within one call.
    const unsigned char* m_bytes;
    std::uint64_t m_size;
    unsigned m_offsetSize = 0;
    unsigned m_referenceSize = 0;
    std::uint64_t m_topObject = 0;
    // Also the end of the objects: no value's bytes may reach it.
    std::uint64_t m_tableOffset = 0;
    std::vector<std::uint64_t> m_offsets;
    std::vector<PlistPointer> m_made;
    std::vector<Progress> m_progress;
    QString m_error;
};

} // namespace

PlistReadResult readBinaryPlist(const QByteArray& bytes)
{
    return BinaryPlistParser(bytes).read();
}

} // namespace Kinemora::Platform
