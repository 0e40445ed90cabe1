/*
 * Stores values by key and converts the whole set to and from archive nodes. Writing makes one
 * key-value-pair node per value, with a key and a value child; reading looks for the same three
 * names, so both sides must change together. The template specialisations at the end let generic
 * archive code reach these methods.
 */
#include "OrbelFoundation/Properties.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/PropertiesManager.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QDebug>

namespace Orbel::Foundation {

void Properties::setPropertyForKey(const boost::any& value, const String& key)
{
    (*this)[key] = value;
}

// The default stands in for a missing key only: a key stored with an empty value returns that
// empty value.
boost::any Properties::propertyForKey(const String& key, const boost::any& defaultValue) const
{
    const auto found = find(key);
    return found == end() ? defaultValue : found->second;
}

bool Properties::containsPropertyForKey(const String& key) const
{
    return find(key) != end();
}

void Properties::removePropertyForKey(const String& key)
{
    erase(key);
}

void Properties::archive(const boost::shared_ptr<ArchiverNode>& node) const
{
    node->attributes[L"type"] = L"properties";
    for (const auto& [key, value] : *this) {
        const auto valueNode = anyToArchiverNode(L"value", value);
        // A value that yields no node is left out together with its key, so no pair is written
        // without a value.
        if (!valueNode)
            continue;
        const auto pair = boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"key-value-pair"));
        pair->children.push_back(boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"key", key)));
        pair->children.push_back(valueNode);
        node->children.push_back(pair);
    }
}

Properties Properties::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    Properties result;
    if (!node)
        return result;
    for (const auto& pair : node->children(L"key-value-pair")) {
        // A pair without exactly one key or one value is malformed and skipped.
        const auto keyNode = pair->child(L"key");
        const auto valueNode = pair->child(L"value");
        if (!keyNode || !valueNode)
            continue;
        // If a key occurs twice, the later pair replaces the earlier one.
        result.setPropertyForKey(unarchiverNodeToAny(valueNode), keyNode->value());
    }
    return result;
}

void logTypeError(const char* castName, const std::type_info& type)
{
    // The type name is implementation-defined text, fit for a log but not for comparing or
    // storing.
    qDebug() << castName << type.name();
}

template <>
void archive<Properties>(const boost::shared_ptr<ArchiverNode>& node, const Properties& value)
{
    value.archive(node);
}

template <>
Properties unarchive<Properties>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return Properties::unarchive(node);
}

} // namespace Orbel::Foundation
