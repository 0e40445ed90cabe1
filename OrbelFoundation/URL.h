#pragma once
// A media location over a Qt URL. Equal and ordered by the display text (toString), so two URLs that
// differ only in percent-encoding of characters that decode alike are equal. Archived as toEncoded().
// Thread contract: a value; one thread at a time per object.
#include "OrbelFoundation/String.h"

#include <cstddef>
#include <iosfwd>
#include <memory>

class QUrl;

namespace Orbel::Foundation {

class URL {
public:
    URL();
    URL(const URL& other);
    URL& operator=(const URL& other);
    ~URL();

    static URL fromLocalFile(const String& path);
    // Parsed from the text's UTF-8 bytes in tolerant mode.
    static URL fromEncoded(const String& text);

    bool isEmpty() const;
    bool isLocalFileURL() const;
    // The empty text for URLs that are not local files.
    String localFile() const;
    String scheme() const;
    // Decoded where unambiguous: blanks and non-ASCII characters appear as themselves.
    String toString() const;
    // Fully percent-encoded ASCII.
    String toEncoded() const;

    bool operator<(const URL& other) const;
    bool operator==(const URL& other) const;
    bool operator!=(const URL& other) const;

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;

    friend URL makeURL(const QUrl& url);
    friend QUrl getQUrl(const URL& url);
};

URL makeURL(const QUrl& url);
QUrl getQUrl(const URL& url);

// Consistent with operator==, for hashed containers.
std::size_t hash_value(const URL& url);

// toString() in the local 8-bit encoding.
std::ostream& operator<<(std::ostream& stream, const URL& url);

} // namespace Orbel::Foundation
