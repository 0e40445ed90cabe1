/*
 * Reads, writes and prints three small value objects, each stored as one dictionary. The coder
 * constructors take the next object in sequence and delegate to the dictionary constructors, which
 * look fields up by key and use zero or an empty frame for what is missing or of the wrong kind.
 * encodeWithCoder goes the other way with the same key constants, so a key changed there changes
 * both directions.
 */
#include "Kinemora/LegacyImport/ReadersV1.h"

#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <QLocale>

namespace {

using Kinemora::Platform::KeyedBoxedValue;
using Kinemora::Platform::KeyedDictionary;
using Kinemora::Platform::KeyedNumber;
using Kinemora::Platform::KeyedObjectPointer;

// A frame is accepted only if its type string equals this one exactly, and frames are written with
// it too, so what is written can be read back.
const QByteArray readerV1RectType = QByteArrayLiteral("{CGRect={CGPoint=dd}{CGSize=dd}}");

// Searches in stored order, so the first of two equal keys wins. A null result means either that
// the key is missing or that its value is null; the callers treat both alike.
KeyedObjectPointer readerV1Entry(const KeyedDictionary& dictionary, const char* key)
{
    for (const auto& [name, value] : dictionary.entries)
        if (name == QLatin1String(key))
            return value;
    return nullptr;
}

// A number's float value; 0 when missing or no number.
float readerV1Float(const KeyedDictionary& dictionary, const char* key)
{
    auto number = std::dynamic_pointer_cast<KeyedNumber>(readerV1Entry(dictionary, key));
    if (!number)
        return 0;
    // The type code tells which member holds the value: real for 'f' and 'd', integer for the
    // other codes. A number archived as an integer 3 thus reads as 3.0.
    return number->typeCode == 'f' || number->typeCode == 'd' ? float(number->real) : float(number->integer);
}

// A missing entry, another kind of object, or a boxed point or size gives a rectangle with all
// components zero.
QRectF readerV1Frame(const KeyedDictionary& dictionary)
{
    auto boxed = std::dynamic_pointer_cast<KeyedBoxedValue>(readerV1Entry(dictionary, OLDFRAMEKEY));
    return boxed && boxed->objCType == readerV1RectType ? boxed->geometry : QRectF();
}

// The object's dictionary, the next in sequence; an empty one when there is none.
std::shared_ptr<KeyedDictionary> readerV1Dictionary(Kinemora::Platform::KeyedUnarchiver& coder)
{
    auto dictionary = std::dynamic_pointer_cast<KeyedDictionary>(coder.decodeObject());
    // Never null, so the constructors can dereference the result at once; an object without its
    // dictionary ends up with zero fields.
    return dictionary ? dictionary : std::make_shared<KeyedDictionary>();
}

void readerV1Put(KeyedDictionary& dictionary, const char* key, float value)
{
    // Written with code 'f', which readerV1Float reads back through the real member.
    dictionary.entries.emplace_back(QString::fromLatin1(key), KeyedNumber::fromReal('f', value));
}

void readerV1PutFrame(KeyedDictionary& dictionary, const QRectF& frame)
{
    dictionary.entries.emplace_back(QString::fromLatin1(OLDFRAMEKEY),
                                    std::make_shared<KeyedBoxedValue>(readerV1RectType, frame));
}

// Six decimals, so 0.5 prints as "0.500000".
QString readerV1Number(double value)
{
    return QString::asprintf("%f", value);
}

} // namespace

QString legacyRectangleText(const QRectF& rectangle)
{
    // The shortest digits that still give the same double: a 640 by 480 frame at the origin prints
    // as "{{0, 0}, {640, 480}}". The arg call with several strings fills all places in one pass,
    // so inserted text is not searched for place marks.
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(QString::number(rectangle.x(), 'g', QLocale::FloatingPointShortest),
             QString::number(rectangle.y(), 'g', QLocale::FloatingPointShortest),
             QString::number(rectangle.width(), 'g', QLocale::FloatingPointShortest),
             QString::number(rectangle.height(), 'g', QLocale::FloatingPointShortest));
}

TransitionV1::TransitionV1(float duration, float timeA, float timeB)
    : m_duration(duration)
    , m_time_a(timeA)
    , m_time_b(timeB)
{
}

TransitionV1::TransitionV1(const KeyedDictionary& dictionary)
    : TransitionV1(readerV1Float(dictionary, OLDDURATIONKEY), readerV1Float(dictionary, OLDTIMEAKEY),
                   readerV1Float(dictionary, OLDTIMEBKEY))
{
}

// The temporary pointer lives until the delegated constructor returns, so the reference passed to
// it stays valid while the fields are copied out.
TransitionV1::TransitionV1(Kinemora::Platform::KeyedUnarchiver& coder)
    : TransitionV1(*readerV1Dictionary(coder))
{
}

std::shared_ptr<KeyedDictionary> TransitionV1::encodeWithCoder() const
{
    auto dictionary = std::make_shared<KeyedDictionary>();
    readerV1Put(*dictionary, OLDDURATIONKEY, m_duration);
    readerV1Put(*dictionary, OLDTIMEAKEY, m_time_a);
    readerV1Put(*dictionary, OLDTIMEBKEY, m_time_b);
    return dictionary;
}

QString TransitionV1::description() const
{
    return QStringLiteral("TransitionV1 { %1 %2 %3 }")
        .arg(readerV1Number(m_duration), readerV1Number(m_time_a), readerV1Number(m_time_b));
}

KeyFrameV1::KeyFrameV1(const QRectF& frame, float duration, std::shared_ptr<TransitionV1> transition)
    : m_frame(frame)
    , m_duration(duration)
    , m_transition(std::move(transition))
{
}

// Copying the transition keeps the two key frames independent of each other. The base is named
// because a copy constructor written by hand would otherwise default-construct it.
KeyFrameV1::KeyFrameV1(const KeyFrameV1& other)
    : KeyedObject(other)
    , m_frame(other.m_frame)
    , m_duration(other.m_duration)
    , m_transition(other.m_transition ? std::make_shared<TransitionV1>(*other.m_transition) : nullptr)
{
}

// The entry must already have been decoded as a TransitionV1, which is what the mapping in
// setOldestReaderClasses is for; an object of another type becomes null and the key frame has no
// transition.
KeyFrameV1::KeyFrameV1(const KeyedDictionary& dictionary)
    : m_frame(readerV1Frame(dictionary))
    , m_duration(readerV1Float(dictionary, OLDDURATIONKEY))
    , m_transition(std::dynamic_pointer_cast<TransitionV1>(readerV1Entry(dictionary, OLDTRANSITIONKEY)))
{
}

KeyFrameV1::KeyFrameV1(Kinemora::Platform::KeyedUnarchiver& coder)
    : KeyFrameV1(*readerV1Dictionary(coder))
{
}

std::shared_ptr<KeyedDictionary> KeyFrameV1::encodeWithCoder() const
{
    auto dictionary = std::make_shared<KeyedDictionary>();
    readerV1PutFrame(*dictionary, m_frame);
    readerV1Put(*dictionary, OLDDURATIONKEY, m_duration);
    // Leaving the entry out loses nothing on reading, since a missing key also comes back as a
    // null transition.
    if (m_transition)
        dictionary->entries.emplace_back(QString::fromLatin1(OLDTRANSITIONKEY), m_transition);
    return dictionary;
}

QString KeyFrameV1::description() const
{
    return QStringLiteral("KeyFrameV1 { %1 %2 -> %3 }")
        .arg(legacyRectangleText(m_frame), readerV1Number(m_duration),
             m_transition ? m_transition->description() : QStringLiteral("(null)"));
}

// Five floats in a row let swapped arguments compile unnoticed. The dictionary constructor passes
// them in this same order.
Segment::Segment(const QRectF& frame, float duration, float timeA, float timeB, float holdStart, float holdEnd)
    : m_frame(frame)
    , m_duration(duration)
    , m_time_a(timeA)
    , m_time_b(timeB)
    , m_hold_start(holdStart)
    , m_hold_end(holdEnd)
{
}

Segment::Segment(const KeyedDictionary& dictionary)
    : Segment(readerV1Frame(dictionary), readerV1Float(dictionary, OLDDURATIONKEY),
              readerV1Float(dictionary, OLDTIMEAKEY), readerV1Float(dictionary, OLDTIMEBKEY),
              readerV1Float(dictionary, OLDHOLDSTARTKEY), readerV1Float(dictionary, OLDHOLDENDKEY))
{
}

Segment::Segment(Kinemora::Platform::KeyedUnarchiver& coder)
    : Segment(*readerV1Dictionary(coder))
{
}

// The two hold times are written even when zero, so the dictionary has the same seven-part shape,
// frame included, whatever the values; wait-free defaults apply only on reading.
std::shared_ptr<KeyedDictionary> Segment::encodeWithCoder() const
{
    auto dictionary = std::make_shared<KeyedDictionary>();
    readerV1PutFrame(*dictionary, m_frame);
    readerV1Put(*dictionary, OLDDURATIONKEY, m_duration);
    readerV1Put(*dictionary, OLDTIMEAKEY, m_time_a);
    readerV1Put(*dictionary, OLDTIMEBKEY, m_time_b);
    readerV1Put(*dictionary, OLDHOLDSTARTKEY, m_hold_start);
    readerV1Put(*dictionary, OLDHOLDENDKEY, m_hold_end);
    return dictionary;
}

QString Segment::description() const
{
    return QStringLiteral("Segment { %1 %2 %3 %4 <%5 %6> }")
        .arg(legacyRectangleText(m_frame), readerV1Number(m_duration), readerV1Number(m_time_a),
             readerV1Number(m_time_b), readerV1Number(m_hold_start), readerV1Number(m_hold_end));
}
