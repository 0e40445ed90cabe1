#pragma once
// Converters between property values of other libraries' types and archive nodes, found by type name
// (reading) and by C++ type (writing).
// Thread contract: filled at start-up, before any document is read; read-only afterwards.
#include "OrbelFoundation/String.h"

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include <map>
#include <typeindex>
#include <typeinfo>

namespace Orbel::Foundation {

class ArchiverNode;
class UnarchiverNode;

class PropertyConverter {
public:
    // A new node named by the key holding the value with its "type" attribute.
    virtual boost::shared_ptr<ArchiverNode> anyToArchiverNode(const String& key, const boost::any& value) = 0;
    virtual boost::any unarchiverNodeToAny(const boost::shared_ptr<UnarchiverNode>& node) = 0;

protected:
    virtual ~PropertyConverter() = default;
};

class PropertiesManager {
public:
    static PropertiesManager& instance();

    PropertiesManager(const PropertiesManager&) = delete;
    PropertiesManager& operator=(const PropertiesManager&) = delete;

    // The converter is not owned and must live as long as the process. Replaces earlier entries.
    void registerPropertyConverter(const String& typeName, const std::type_info& type, PropertyConverter* converter);
    PropertyConverter* lookupByTypeString(const String& typeName) const;
    PropertyConverter* lookupByTypeInfo(const std::type_info& type) const;

private:
    PropertiesManager() = default;

    std::map<String, PropertyConverter*> m_by_name;
    std::map<std::type_index, PropertyConverter*> m_by_type;
};

// The value as a typed archive node named by the key; null for an empty value or a type without a
// converter (reported on standard error).
boost::shared_ptr<ArchiverNode> anyToArchiverNode(const String& key, const boost::any& value);
// The value of a typed archive node; empty for an unknown or missing type name.
boost::any unarchiverNodeToAny(const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation
