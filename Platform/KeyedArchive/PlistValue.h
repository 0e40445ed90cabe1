#pragma once
// One value of a property list, as both file forms read it. The binary form's shared references stay
// shared: a value met twice is the same node, never a copy.
// Thread contract: immutable once read; any thread.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Kinemora::Platform {

class PlistValue;
using PlistPointer = std::shared_ptr<const PlistValue>;

class PlistValue {
public:
    enum class Kind { Boolean, Integer, Real, Date, String, Data, Array, Dictionary, Uid };

    explicit PlistValue(Kind kind)
        : m_kind(kind)
    {
    }

    Kind kind() const { return m_kind; }

    bool boolean = false;
    // An integer: its bits; unsignedInteger when the value lies above the signed range.
    std::int64_t integer = 0;
    bool unsignedInteger = false;
    // A real, or a date (seconds from 2001-01-01 UTC); singlePrecision for a 4-byte real of the binary form.
    double real = 0;
    bool singlePrecision = false;
    QString string;
    QByteArray data;
    std::uint64_t uid = 0;
    // An array's items, or a dictionary's values in file order beside their keys.
    std::vector<PlistPointer> items;
    std::vector<QString> keys;

    // A dictionary's value for the key (the first, when a key repeats); null when absent.
    PlistPointer value(const QString& key) const;
    // Makes the key index of a dictionary; the readers call it once its keys are complete.
    void indexKeys();

private:
    Kind m_kind;
    QHash<QString, int> m_keyIndex;
};

} // namespace Kinemora::Platform
