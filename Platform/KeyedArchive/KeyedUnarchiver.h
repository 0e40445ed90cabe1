#pragma once
// Decodes a keyed archive ("$objects", "$top", class records with "$classname") by key. Objects of a
// registered class name are made by their reader, which reads its keys from this coder while it is made;
// the platform's value classes become the neutral values of KeyedObject.h. Absent or mistyped values read
// as 0, false, zero or null. A cycle through uids, a uid outside "$objects", a bad class record, a class
// without reader or nesting deeper than 512 objects gives null and one warning per kind, and decoding goes
// on. Each uid is decoded once, so shared objects stay shared; work and memory stay proportional to the
// file's size.
// Thread contract: one thread at a time.
#include "Platform/KeyedArchive/KeyedObject.h"
#include "Platform/KeyedArchive/PlistValue.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace Kinemora::Platform {

class KeyedUnarchiver {
public:
    using ClassReader = std::function<KeyedObjectPointer(KeyedUnarchiver&)>;

    // The deepest nesting of decoded objects.
    static constexpr int maximumObjectDepth = 512;

    // A file that is no keyed archive leaves the coder closed: errorString says why, and every key is absent.
    explicit KeyedUnarchiver(const QByteArray& bytes);
    KeyedUnarchiver(const KeyedUnarchiver&) = delete;
    KeyedUnarchiver& operator=(const KeyedUnarchiver&) = delete;
    ~KeyedUnarchiver();

    bool isOpen() const { return bool(m_objects); }
    QString errorString() const { return m_error; }
    // The warnings so far, one per kind (also written to the log).
    QStringList warnings() const { return m_warnings; }

    // Consulted for every object of that archived class name; replaces an earlier reader of the name.
    void setClass(const QString& className, ClassReader reader);
    template <typename T>
    void setClass(const QString& className)
    {
        setClass(className, [](KeyedUnarchiver& coder) { return std::make_shared<T>(coder); });
    }

    // Keys of the object being made (of "$top" outside any reader).
    bool containsValueForKey(const QString& key) const;
    KeyedObjectPointer decodeObjectForKey(const QString& key);
    float decodeFloatForKey(const QString& key) const;
    int decodeIntForKey(const QString& key) const;
    bool decodeBoolForKey(const QString& key) const;
    // "{x, y}", "{w, h}" and "{{x, y}, {w, h}}" in the C locale's number form.
    QPointF decodePointForKey(const QString& key) const;
    QSizeF decodeSizeForKey(const QString& key) const;
    QRectF decodeRectForKey(const QString& key) const;
    // The object's next sequential value: "$0", "$1"... in turn.
    KeyedObjectPointer decodeObject();
    // Releases the file and the decoded objects this coder holds.
    void finishDecoding();

    // For the value classes: the raw value of a key, and the object a raw uid names (null for anything else).
    PlistPointer plistValueForKey(const QString& key) const;
    KeyedObjectPointer objectForUidValue(const PlistPointer& value);
    // Counts a step of work; false (with a warning) once the file's budget is spent.
    bool spendWork(std::uint64_t steps);

private:
    enum class Warning { Cycle, UidOutside, BadClassRecord, NoReader, TooDeep, TooMuchWork };
    struct Scope {
        PlistPointer dictionary;
        int next = 0;
    };
    class ScopeGuard;

    void warn(Warning kind, const QString& text);
    KeyedObjectPointer objectForUid(std::uint64_t uid);
    KeyedObjectPointer makeObject(const PlistPointer& stored);

    PlistPointer m_objects;
    QString m_error;
    QStringList m_warnings;
    std::vector<bool> m_warned;
    std::map<QString, ClassReader> m_readers;
    std::vector<Scope> m_scopes;
    std::vector<KeyedObjectPointer> m_decoded;
    std::vector<unsigned char> m_progress;
    std::uint64_t m_workLeft = 0;
};

} // namespace Kinemora::Platform
