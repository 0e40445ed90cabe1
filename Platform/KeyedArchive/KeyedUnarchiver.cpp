/*
 * Walks the object graph of a keyed archive on demand. The constructor parses the property list,
 * keeps "$objects" and makes "$top" the bottom scope; a key is then looked up in the innermost
 * scope, and a uid found there leads through objectForUid to makeObject. That pushes the stored
 * dictionary as a new scope and runs a reader, which asks this same coder for its own keys, so
 * decoding recurses. The tables m_decoded and m_progress, indexed by uid, keep shared objects
 * shared and stop cycles, while the work budget bounds the total effort.
 */
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include "Platform/KeyedArchive/KeyedGeometryText.h"
#include "Platform/KeyedArchive/KeyedValueClasses.h"
#include "Platform/KeyedArchive/PlistReader.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kinemora::Platform {
namespace {

// A uid goes from unread to decoding when its object is begun, and to decoded when it is done. The
// last state is kept apart from the object pointer because a decoded object may be null, and must
// not be tried again.
enum KeyedUidProgress : unsigned char { KeyedUidUnread, KeyedUidDecoding, KeyedUidDecoded };

// Work allowed per byte of the file: every object, item and entry decoded counts one.
constexpr std::uint64_t keyedWorkPerByte = 16;

double keyedNumberOf(const PlistPointer& value)
{
    if (!value)
        return 0;
    switch (value->kind()) {
    case PlistValue::Kind::Boolean:
        return value->boolean ? 1 : 0;
    case PlistValue::Kind::Integer:
        // The unsigned flag means the 64 bits are to be read as unsigned: a stored -1 then counts
        // as 18446744073709551615, rounded to a double.
        return value->unsignedInteger ? double(std::uint64_t(value->integer)) : double(value->integer);
    case PlistValue::Kind::Real:
        return value->real;
    default:
        return 0;
    }
}

} // namespace

// Makes a decoded object's dictionary the scope of its reader, and ends it on every way out.
class KeyedUnarchiver::ScopeGuard {
public:
    ScopeGuard(KeyedUnarchiver& coder, const PlistPointer& dictionary)
        : m_coder(coder)
    {
        // From here on the key methods read this dictionary, with the count of sequential values
        // starting at 0 again.
        m_coder.m_scopes.push_back({dictionary, 0});
    }
    ~ScopeGuard() { m_coder.m_scopes.pop_back(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    KeyedUnarchiver& m_coder;
};

// m_warned has one flag per warning kind and takes its size from TooMuchWork, so that must stay
// the last enumerator. Both early returns leave m_objects null and m_scopes empty, which is what
// makes the coder closed.
KeyedUnarchiver::KeyedUnarchiver(const QByteArray& bytes)
    : m_warned(std::size_t(Warning::TooMuchWork) + 1, false)
{
    const PlistReadResult read = readPlist(bytes);
    if (!read.root) {
        m_error = read.error;
        return;
    }
    const PlistPointer objects = read.root->kind() == PlistValue::Kind::Dictionary
        ? read.root->value(QStringLiteral("$objects"))
        : PlistPointer();
    const PlistPointer top =
        read.root->kind() == PlistValue::Kind::Dictionary ? read.root->value(QStringLiteral("$top")) : PlistPointer();
    if (!objects || objects->kind() != PlistValue::Kind::Array || !top || top->kind() != PlistValue::Kind::Dictionary) {
        m_error = QStringLiteral("the property list is no keyed archive");
        return;
    }
    m_objects = objects;
    m_scopes.push_back({top, 0});
    m_decoded.resize(objects->items.size());
    m_progress.assign(objects->items.size(), KeyedUidUnread);
    // The 1024 extra bytes give small files some room: a file of 1000 bytes gets (1000 + 1024) *
    // 16 = 32384 steps.
    m_workLeft = (std::uint64_t(bytes.size()) + 1024) * keyedWorkPerByte;
}

KeyedUnarchiver::~KeyedUnarchiver() = default;

// A reader set after an object of that class was decoded does not change that object, since its
// stored result is returned without asking a reader.
void KeyedUnarchiver::setClass(const QString& className, ClassReader reader)
{
    m_readers[className] = std::move(reader);
}

void KeyedUnarchiver::warn(Warning kind, const QString& text)
{
    // The first text of a kind is the one kept; a second bad uid, for example, is not reported
    // even though its number differs.
    if (m_warned[std::size_t(kind)])
        return;
    m_warned[std::size_t(kind)] = true;
    m_warnings << text;
    qWarning().noquote() << "Keyed archive:" << text;
}

bool KeyedUnarchiver::spendWork(std::uint64_t steps)
{
    if (steps <= m_workLeft) {
        m_workLeft -= steps;
        return true;
    }
    // Dropping what is left makes the failure last: after one request that is too large, smaller
    // ones fail too, except a request for zero steps.
    m_workLeft = 0;
    warn(Warning::TooMuchWork, QStringLiteral("the archive asks for more work than its size allows"));
    return false;
}

PlistPointer KeyedUnarchiver::plistValueForKey(const QString& key) const
{
    if (m_scopes.empty())
        return {};
    return m_scopes.back().dictionary->value(key);
}

bool KeyedUnarchiver::containsValueForKey(const QString& key) const
{
    return bool(plistValueForKey(key));
}

KeyedObjectPointer KeyedUnarchiver::decodeObjectForKey(const QString& key)
{
    return objectForUidValue(plistValueForKey(key));
}

KeyedObjectPointer KeyedUnarchiver::decodeObject()
{
    if (m_scopes.empty())
        return {};
    // The index is taken and advanced before the decoding starts, because nested objects push
    // scopes of their own and back() would then be another one.
    const int index = m_scopes.back().next++;
    return decodeObjectForKey(QLatin1Char('$') + QString::number(index));
}

float KeyedUnarchiver::decodeFloatForKey(const QString& key) const
{
    return float(keyedNumberOf(plistValueForKey(key)));
}

int KeyedUnarchiver::decodeIntForKey(const QString& key) const
{
    // Reals are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. Values beyond the int range
    // are clamped and non-finite ones give 0, since converting either directly would be undefined.
    const double value = keyedNumberOf(plistValueForKey(key));
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

bool KeyedUnarchiver::decodeBoolForKey(const QString& key) const
{
    return keyedNumberOf(plistValueForKey(key)) != 0;
}

QPointF KeyedUnarchiver::decodePointForKey(const QString& key) const
{
    const PlistPointer value = plistValueForKey(key);
    return value && value->kind() == PlistValue::Kind::String ? keyedPointFromText(value->string) : QPointF();
}

QSizeF KeyedUnarchiver::decodeSizeForKey(const QString& key) const
{
    const PlistPointer value = plistValueForKey(key);
    return value && value->kind() == PlistValue::Kind::String ? keyedSizeFromText(value->string) : QSizeF();
}

QRectF KeyedUnarchiver::decodeRectForKey(const QString& key) const
{
    const PlistPointer value = plistValueForKey(key);
    return value && value->kind() == PlistValue::Kind::String ? keyedRectFromText(value->string) : QRectF();
}

// Warnings and registered readers stay. Later lookups find no scope, and objectForUidValue sees
// the null m_objects before the emptied tables could be indexed.
void KeyedUnarchiver::finishDecoding()
{
    m_objects.reset();
    m_scopes.clear();
    m_decoded.clear();
    m_progress.clear();
}

KeyedObjectPointer KeyedUnarchiver::objectForUidValue(const PlistPointer& value)
{
    if (!value || value->kind() != PlistValue::Kind::Uid || !m_objects)
        return {};
    return objectForUid(value->uid);
}

KeyedObjectPointer KeyedUnarchiver::objectForUid(std::uint64_t uid)
{
    // Uid 0 is "$null".
    if (uid == 0)
        return {};
    if (uid >= m_objects->items.size()) {
        warn(Warning::UidOutside, QStringLiteral("a uid outside \"$objects\" (%1)").arg(uid));
        return {};
    }
    if (m_progress[uid] == KeyedUidDecoded)
        return m_decoded[uid];
    // The uid is still being made further up the call stack. The inner reference becomes null, and
    // the outer object goes on being decoded.
    if (m_progress[uid] == KeyedUidDecoding) {
        warn(Warning::Cycle, QStringLiteral("an object contains itself (uid %1)").arg(uid));
        return {};
    }
    // "$top" takes one scope, so with 512 scopes open an object at level 512 is still made, and
    // one at level 513 is refused. A refused uid stays unread and can still be decoded from a
    // shallower place.
    if (int(m_scopes.size()) > maximumObjectDepth) {
        warn(Warning::TooDeep, QStringLiteral("objects nested deeper than %1 levels").arg(maximumObjectDepth));
        return {};
    }
    if (!spendWork(1))
        return {};
    // Must be set before makeObject runs, as a reference back to this uid from inside its reader
    // is recognised by it.
    m_progress[uid] = KeyedUidDecoding;
    KeyedObjectPointer made;
    try {
        made = makeObject(m_objects->items[uid]);
    } catch (...) {
        m_progress[uid] = KeyedUidDecoded;
        throw;
    }
    // The coder may have been finished by a reader.
    if (m_progress.empty())
        return made;
    m_decoded[uid] = made;
    m_progress[uid] = KeyedUidDecoded;
    return made;
}

KeyedObjectPointer KeyedUnarchiver::makeObject(const PlistPointer& stored)
{
    switch (stored->kind()) {
    case PlistValue::Kind::String:
        return std::make_shared<KeyedString>(stored->string);
    case PlistValue::Kind::Data:
        return std::make_shared<KeyedData>(stored->data);
    case PlistValue::Kind::Boolean:
    case PlistValue::Kind::Integer:
    case PlistValue::Kind::Real:
        return keyedNumberFromPlist(*stored);
    case PlistValue::Kind::Dictionary:
        break;
    default:
        warn(Warning::BadClassRecord, QStringLiteral("an object that is neither a value nor has a class"));
        return {};
    }
    // The class record is looked up raw in "$objects" and not decoded as an object, so it costs no
    // work and leaves its progress entry alone. With "$class" as uid 3, item 3 must be a
    // dictionary whose "$classname" is a string.
    const PlistPointer classUid = stored->value(QStringLiteral("$class"));
    const PlistPointer record =
        classUid && classUid->kind() == PlistValue::Kind::Uid && classUid->uid < m_objects->items.size()
        ? m_objects->items[classUid->uid]
        : PlistPointer();
    const PlistPointer className = record && record->kind() == PlistValue::Kind::Dictionary
        ? record->value(QStringLiteral("$classname"))
        : PlistPointer();
    if (!className || className->kind() != PlistValue::Kind::String) {
        warn(Warning::BadClassRecord, QStringLiteral("an object without a valid class record"));
        return {};
    }
    const QString name = className->string;
    ScopeGuard scope(*this, stored);
    // Registered readers come first, so one set for "NSColor" replaces the built-in value.
    // Built-in code that expects a KeyedColor then gets null from its cast unless the reader
    // returns that type.
    const auto reader = m_readers.find(name);
    if (reader != m_readers.end())
        return reader->second(*this);
    bool known = false;
    KeyedObjectPointer value = decodeKeyedValueClass(name, *this, known);
    if (!known)
        warn(Warning::NoReader, QStringLiteral("no reader for the class \"%1\"").arg(name));
    return value;
}

} // namespace Kinemora::Platform
