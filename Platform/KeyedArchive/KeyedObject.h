#pragma once
// What a keyed archive decodes to: the objects of the registered class readers, and neutral values of the
// platform's value classes (strings, numbers with their type code, boxed geometry, colours, byte buffers,
// URLs, arrays and dictionaries). Every object is handed over as a std::shared_ptr owner; an object the
// archive refers to twice is the same object.
// Thread contract: values; one thread at a time per object.
#include <QByteArray>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Kinemora::Platform {

class KeyedObject {
public:
    virtual ~KeyedObject() = default;
};

using KeyedObjectPointer = std::shared_ptr<KeyedObject>;

class KeyedString : public KeyedObject {
public:
    explicit KeyedString(QString text_)
        : text(std::move(text_))
    {
    }
    QString text;
};

// A number with the type code of the platform's numbers: 'c' a boolean, 'i' a 32-bit integer, 'q' a 64-bit
// one, 'Q' an unsigned 64-bit one, 'f' a 4-byte real, 'd' an 8-byte real; other codes may be made too.
class KeyedNumber : public KeyedObject {
public:
    KeyedNumber(char typeCode_, std::int64_t integer_, double real_)
        : typeCode(typeCode_)
        , integer(integer_)
        , real(real_)
    {
    }
    static std::shared_ptr<KeyedNumber> fromBoolean(bool value) { return std::make_shared<KeyedNumber>('c', value, 0); }
    static std::shared_ptr<KeyedNumber> fromInteger(char typeCode, std::int64_t value)
    {
        return std::make_shared<KeyedNumber>(typeCode, value, 0);
    }
    static std::shared_ptr<KeyedNumber> fromReal(char typeCode, double value)
    {
        return std::make_shared<KeyedNumber>(typeCode, 0, value);
    }

    char typeCode;
    // The integer codes' value ('Q': its bits); the real codes keep theirs in real.
    std::int64_t integer;
    double real;
};

// A boxed geometry value: objCType "{CGPoint=dd}" (x, y in the rectangle's origin), "{CGSize=dd}" (its size),
// "{CGRect={CGPoint=dd}{CGSize=dd}}", or an empty type for a kind this reader does not know.
class KeyedBoxedValue : public KeyedObject {
public:
    KeyedBoxedValue(QByteArray objCType_, const QRectF& geometry_)
        : objCType(std::move(objCType_))
        , geometry(geometry_)
    {
    }
    QByteArray objCType;
    QRectF geometry;
};

// A colour; hasRgb false for a colour this reader cannot express in RGB (a named catalogue colour without a
// fallback). The components are as the file gave them, not clamped.
class KeyedColor : public KeyedObject {
public:
    bool hasRgb = false;
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

class KeyedData : public KeyedObject {
public:
    explicit KeyedData(QByteArray bytes_)
        : bytes(std::move(bytes_))
    {
    }
    QByteArray bytes;
};

// A URL: its text, resolved against its base.
class KeyedUrl : public KeyedObject {
public:
    explicit KeyedUrl(QString text_)
        : text(std::move(text_))
    {
    }
    QString text;
};

// An array or set; items that decoded to nothing are left out.
class KeyedArray : public KeyedObject {
public:
    std::vector<KeyedObjectPointer> items;
};

// A dictionary's string keys and their values, in the order of the file; pairs whose key is not a string
// or whose value decoded to nothing are left out.
class KeyedDictionary : public KeyedObject {
public:
    std::vector<std::pair<QString, KeyedObjectPointer>> entries;
};

} // namespace Kinemora::Platform
