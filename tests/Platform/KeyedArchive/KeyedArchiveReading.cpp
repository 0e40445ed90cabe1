/*
 * Puts the calls of a KeyedUnarchiver to arbitrary bytes and drops nearly all the values, so it is
 * the decoding itself that is exercised. The top-level keys are asked first; an object of class
 * "Box" reached from them is built by ReadingEverything, whose constructor decodes its own keys
 * and so descends into nested objects.
 */
#include "KeyedArchiveReading.h"

#include "Platform/KeyedArchive/KeyedUnarchiver.h"

namespace Kinemora::Platform {
namespace {

// Decodes every key of its object with every typed decode, and the first sequential values.
class ReadingEverything : public KeyedObject {
public:
    explicit ReadingEverything(KeyedUnarchiver& coder)
    {
        // Each name goes through all the typed decodes, so most calls meet a missing key or
        // another type.
        for (const char* key : {"name", "child", "again", "values", "ordered", "cut", "ratio", "count", "flag",
                                "origin", "size", "frame", "text-number"}) {
            const QString name = QString::fromLatin1(key);
            kept.push_back(coder.decodeObjectForKey(name));
            (void)coder.decodeFloatForKey(name);
            (void)coder.decodeIntForKey(name);
            (void)coder.decodeBoolForKey(name);
            (void)coder.decodePointForKey(name);
            (void)coder.decodeSizeForKey(name);
            (void)coder.decodeRectForKey(name);
        }
        for (int i = 0; i < 3; ++i)
            kept.push_back(coder.decodeObject());
    }
    std::vector<KeyedObjectPointer> kept;
};

} // namespace

bool readEveryKeyedValue(const QByteArray& bytes)
{
    KeyedUnarchiver coder(bytes);
    // Registered before the first decode, because objects are made during it.
    coder.setClass<ReadingEverything>(QStringLiteral("Box"));
    for (const char* key : {"root", "ratio", "frame-rate", "movie-size", "outside", "odd", "cut", "kept"}) {
        const QString name = QString::fromLatin1(key);
        (void)coder.containsValueForKey(name);
        (void)coder.decodeObjectForKey(name);
        (void)coder.decodeFloatForKey(name);
        (void)coder.decodeSizeForKey(name);
    }
    // Taken before finishDecoding, so the answer cannot depend on what finishing changes.
    const bool opened = coder.isOpen();
    coder.finishDecoding();
    return opened;
}

} // namespace Kinemora::Platform
