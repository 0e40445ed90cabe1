#pragma once
// The byte-buffer value of the libraries. Lengths and offsets are bytes.
// Thread contract: a value; one thread at a time per object.
#include <memory>
#include <vector>

class QByteArray;
class QString;

namespace Orbel::Foundation {

class String;

class Data {
public:
    Data();
    Data(const void* bytes, unsigned int length);
    // That many bytes of value 0.
    explicit Data(unsigned int length);
    explicit Data(const std::vector<unsigned char>& bytes);
    // The whole contents of the file at the path; no bytes when it cannot be read.
    explicit Data(const String& path);
    Data(const Data& other);
    Data& operator=(const Data& other);
    ~Data();

    bool isEmpty() const;
    unsigned int length() const;
    // Valid until this value changes or is destroyed.
    const unsigned char* bytes() const;
    bool isEqual(const Data& other) const;

    void append(const Data& other);
    void append(const void* bytes, unsigned int length);
    // Overwrites from the offset, growing the buffer as needed; a gap past the end is filled with blanks.
    void write(unsigned int offset, const void* bytes, unsigned int length);
    void reset();

    // Creates or truncates the file; true only when every byte was written.
    bool writeToFile(const String& path) const;

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;

    friend Data makeData(const QByteArray& bytes);
    friend QByteArray getQByteArray(const Data& data);
};

Data makeData(const QByteArray& bytes);
QByteArray getQByteArray(const Data& data);
QByteArray DataFromFile(const QString& path);

// Two lower-case hexadecimal digits.
QString byteToHex(unsigned char byte);

} // namespace Orbel::Foundation
