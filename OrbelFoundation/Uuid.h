#pragma once
// A 128-bit identifier; null (all zero bits) by default. Text form: braced lower-case hexadecimal,
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
// Thread contract: a value; one thread at a time per object.
#include "OrbelFoundation/String.h"

#include <iosfwd>
#include <memory>

class QUuid;

namespace Orbel::Foundation {

class Uuid {
public:
    Uuid();
    // Five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens, with or without braces;
    // other text gives the null identifier.
    explicit Uuid(const String& text);
    Uuid(const Uuid& other);
    Uuid& operator=(const Uuid& other);
    ~Uuid();

    // A new random (version 4) identifier.
    static Uuid createUuid();

    String toString() const;
    bool isNull() const;

    bool operator==(const Uuid& other) const;
    bool operator!=(const Uuid& other) const;
    // By variant first (null first), then by the bytes in text order.
    bool operator<(const Uuid& other) const;

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;

    friend Uuid makeUuid(const QUuid& uuid);
    friend QUuid getQUuid(const Uuid& uuid);
};

Uuid makeUuid(const QUuid& uuid);
QUuid getQUuid(const Uuid& uuid);

std::ostream& operator<<(std::ostream& stream, const Uuid& uuid);

} // namespace Orbel::Foundation
