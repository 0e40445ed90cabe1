/*
 * Turns type-erased property values into archive nodes and back again. Both directions try a fixed
 * set of built-in types first and then the converters registered in the process-wide manager:
 * writing goes by the value's C++ type, reading by the node's type attribute. A value or node that
 * nobody can handle gives an empty result rather than an exception, so callers have to check for
 * it.
 */
#include "OrbelFoundation/PropertiesManager.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <iostream>

namespace Orbel::Foundation {

PropertiesManager& PropertiesManager::instance()
{
    // Held through a pointer that is never deleted, so converters can still be looked up while
    // other static objects are being destroyed.
    static PropertiesManager* manager = new PropertiesManager;
    return *manager;
}

void PropertiesManager::registerPropertyConverter(const String& typeName, const std::type_info& type,
                                                  PropertyConverter* converter)
{
    m_by_name[typeName] = converter;
    // The two maps are updated separately: registering one name first for type A and then for type
    // B leaves A's entry pointing at the earlier converter.
    m_by_type[std::type_index(type)] = converter;
}

PropertyConverter* PropertiesManager::lookupByTypeString(const String& typeName) const
{
    const auto found = m_by_name.find(typeName);
    return found == m_by_name.end() ? nullptr : found->second;
}

PropertyConverter* PropertiesManager::lookupByTypeInfo(const std::type_info& type) const
{
    const auto found = m_by_type.find(std::type_index(type));
    return found == m_by_type.end() ? nullptr : found->second;
}

namespace {

template <typename T>
bool writeIfHolds(const boost::any& value, const boost::shared_ptr<ArchiverNode>& node)
{
    // The match is exact, without numeric conversion: an int fails the long test even where both
    // have the same size.
    if (value.type() != typeid(T))
        return false;
    archive<T>(node, boost::any_cast<const T&>(value));
    return true;
}

template <typename T>
boost::any readAs(const boost::shared_ptr<UnarchiverNode>& node)
{
    return boost::any(unarchive<T>(node));
}

} // namespace

boost::shared_ptr<ArchiverNode> anyToArchiverNode(const String& key, const boost::any& value)
{
    if (value.empty())
        return {};
    const auto node = boost::shared_ptr<ArchiverNode>(new ArchiverNode(key));
    // The chain stops at the first type that matches, so one value at most is written. The node
    // made above goes unused when a converter takes over.
    if (writeIfHolds<bool>(value, node) || writeIfHolds<char>(value, node) || writeIfHolds<int>(value, node)
        || writeIfHolds<unsigned int>(value, node) || writeIfHolds<long>(value, node)
        || writeIfHolds<long long>(value, node) || writeIfHolds<unsigned long>(value, node)
        || writeIfHolds<float>(value, node) || writeIfHolds<double>(value, node) || writeIfHolds<String>(value, node)
        || writeIfHolds<Data>(value, node) || writeIfHolds<URL>(value, node) || writeIfHolds<Properties>(value, node))
        return node;
    if (PropertyConverter* converter = PropertiesManager::instance().lookupByTypeInfo(value.type()))
        return converter->anyToArchiverNode(key, value);
    std::cerr << "Properties::anyToArchiverNode: Unknown type " << value.type().name();
    return {};
}

boost::any unarchiverNodeToAny(const boost::shared_ptr<UnarchiverNode>& node)
{
    if (!node)
        return {};
    using Reader = boost::any (*)(const boost::shared_ptr<UnarchiverNode>&);
    static const std::map<String, Reader>* const readers = new std::map<String, Reader>{
        {L"boolean", readAs<bool>},          {L"char", readAs<char>},   {L"int", readAs<int>},
        {L"uint", readAs<unsigned int>},     {L"long", readAs<long>},   {L"long64", readAs<long long>},
        {L"ulong", readAs<unsigned long>},   {L"float", readAs<float>}, {L"double", readAs<double>},
        {L"string", readAs<String>},         {L"data", readAs<Data>},   {L"url", readAs<URL>},
        {L"properties", readAs<Properties>},
    };
    const String typeName = node->attribute(L"type");
    const auto found = readers->find(typeName);
    // Built-in names win, so a converter registered as "int" is never asked to read.
    if (found != readers->end())
        return found->second(node);
    if (PropertyConverter* converter = PropertiesManager::instance().lookupByTypeString(typeName))
        return converter->unarchiverNodeToAny(node);
    return {};
}

} // namespace Orbel::Foundation
