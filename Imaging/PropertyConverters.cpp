/*
 * Registers a converter for each graphics value type with the process's properties manager, under
 * both the archive type name and the C++ type. A converter turns a boost::any into an archiver
 * node named after the key and reads such a node back; the form inside comes from Foundation's
 * archive and unarchive for that type.
 */
#include "Imaging/PropertyConverters.h"

#include "Imaging/InitializeImaging.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GraphicsArchiveNames.h"

namespace Orbel::Imaging {

template <typename Value>
boost::shared_ptr<Foundation::ArchiverNode>
ValuePropertyConverter<Value>::anyToArchiverNode(const Foundation::String& key, const boost::any& value)
{
    const auto node = boost::shared_ptr<Foundation::ArchiverNode>(new Foundation::ArchiverNode(key));
    // The any must hold exactly Value: a Size converter given an any with a Point throws
    // boost::bad_any_cast. Casting to a const reference avoids copying the value.
    Foundation::archive<Value>(node, boost::any_cast<const Value&>(value));
    return node;
}

template <typename Value>
boost::any ValuePropertyConverter<Value>::unarchiverNodeToAny(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    return Foundation::unarchive<Value>(node);
}

namespace {

template <typename Value>
void registerConverter(const wchar_t* typeName)
{
    // Kept by the manager for the rest of the process.
    Foundation::PropertiesManager::instance().registerPropertyConverter(typeName, typeid(Value),
                                                                        new ValuePropertyConverter<Value>);
}

} // namespace

void InitializeImaging()
{
    namespace Names = Foundation::GraphicsArchiveNames;
    // The converter's member bodies are in this source file, so a new value type gets its
    // converter from another line here.
    registerConverter<geometry::Size>(Names::SizeType);
    registerConverter<geometry::Point>(Names::PointType);
    registerConverter<geometry::Rectangle>(Names::RectangleType);
    registerConverter<Graphics::Color>(Names::ColorType);
    registerConverter<Graphics::AttributedString>(Names::AttributedStringType);
    registerConverter<Graphics::AttributedStringRange>(Names::UIntRangeType);
}

} // namespace Orbel::Imaging
