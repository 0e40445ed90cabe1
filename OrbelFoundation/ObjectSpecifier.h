#pragma once
// The text path of a model object from the document root: the owner's path, ".", the key, and for an
// element of a to-many relationship "[index]". Immutable values, made on demand.
// Thread contract: main thread only, like the model objects they name.
#include <memory>

#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {

class ObjectSpecifier {
public:
    virtual ~ObjectSpecifier();
    virtual String description() const = 0;
};

// An element of a to-many relationship: "<container>.<key>[<index>]".
class IndexSpecifier : public ObjectSpecifier {
public:
    IndexSpecifier(const std::shared_ptr<ObjectSpecifier>& container_specifier, const String& key, unsigned int index);
    String description() const override;

private:
    std::shared_ptr<ObjectSpecifier> m_container_specifier;
    String m_key;
    unsigned int m_index;
};

// The object of a to-one relationship: "<container>.<key>".
class PropertySpecifier : public ObjectSpecifier {
public:
    PropertySpecifier(const std::shared_ptr<ObjectSpecifier>& container_specifier, const String& key);
    String description() const override;

private:
    std::shared_ptr<ObjectSpecifier> m_container_specifier;
    String m_key;
};

} // namespace Orbel::Foundation
