#pragma once
// The text value of the libraries: a UTF-16 text compared and ordered by code units, case-sensitively.
// Literal texts are wide (UTF-32) literals: String(L"key-frames").
// Thread contract: a value; one thread at a time per object.
#include <iosfwd>
#include <list>
#include <memory>
#include <string>

class QString;

namespace Orbel::Foundation {

class Data;
class StringList;

class String {
public:
    String();
    String(const wchar_t* text);
    String(const std::wstring& text);
    String(const String& other);
    String& operator=(const String& other);
    ~String();

    std::wstring wstring() const;
    // The UTF-8 bytes, without a terminating zero.
    Data data() const;

    // Number of UTF-16 code units.
    unsigned int length() const;
    bool isEmpty() const;

    bool operator==(const String& other) const;
    bool operator!=(const String& other) const;
    bool operator<(const String& other) const;

    String& append(const String& other);
    // Replaces every occurrence, left to right, without overlap. An empty text to find changes nothing.
    String& replace(const String& before, const String& after);
    // Empty parts are kept. An empty separator gives the whole text as the one part.
    StringList split(const String& separator) const;

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;

    friend String makeString(const QString& text);
    friend QString getQString(const String& text);
};

class StringList : public std::list<String> {
public:
    using std::list<String>::list;

    String join(const String& separator) const;
};

String makeString(const QString& text);
QString getQString(const String& text);

// first, separator, second.
String joinStrings(const String& first, const String& second, const String& separator);

// Writes the UTF-8 bytes.
std::ostream& operator<<(std::ostream& stream, const String& text);

} // namespace Orbel::Foundation
