#pragma once
// Property converters of the graphics values: each archives its type with the type's own archive form.
#include "OrbelFoundation/PropertiesManager.h"

namespace Orbel::Imaging {

template <typename Value>
class ValuePropertyConverter : public Foundation::PropertyConverter {
public:
    boost::shared_ptr<Foundation::ArchiverNode> anyToArchiverNode(const Foundation::String& key,
                                                                  const boost::any& value) override;
    boost::any unarchiverNodeToAny(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
};

} // namespace Orbel::Imaging
