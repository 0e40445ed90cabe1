#pragma once
// A kind of transition: turns the pictures of two clips, a progress (0 at the start, 1 at the end) and the
// transition's parameters ("input..." keys, with "inputOutputSize" and "inputMode" added by the motion
// model) into one image model, built with the factory. Plug-ins describe themselves for the inspector.
// Plug-ins are owned by shared pointers made from the concrete class.
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

#include <list>

namespace Orbel::Imaging {

class ImageModel;

// Values of the "category" attribute.
inline const wchar_t TRANSITION_CATEGORY_BASIC[] = L"TRANSITION_CATEGORY_BASIC";
inline const wchar_t TRANSITION_CATEGORY_ADVANCED[] = L"TRANSITION_CATEGORY_ADVANCED";

// Keys of a parameter description.
inline const wchar_t TRANSITION_DESCRIPTION_KEY[] = L"TRANSITION_DESCRIPTION_KEY";
inline const wchar_t TRANSITION_DESCRIPTION_DEFAULT[] = L"TRANSITION_DESCRIPTION_DEFAULT";
inline const wchar_t TRANSITION_DESCRIPTION_TYPE[] = L"TRANSITION_DESCRIPTION_TYPE";
inline const wchar_t TRANSITION_DESCRIPTION_LABEL[] = L"TRANSITION_DESCRIPTION_LABEL";

// The plain dissolve: never registered; the factory draws it itself for any identifier without a plug-in.
inline const wchar_t DISSOLVE_TRANSITION_IDENTIFIER[] = L"com.orbelworks.imaging.DissolveTransition";

class TransitionPlugIn {
public:
    virtual boost::shared_ptr<ImageModel> imageModelWithProperties(boost::shared_ptr<ImageModel> from,
                                                                   boost::shared_ptr<ImageModel> to, float progress,
                                                                   const Foundation::Properties& properties) = 0;
    virtual Foundation::String identifier() const = 0;
    // Already translated.
    virtual Foundation::String displayName() const = 0;
    // The empty string for keys the plug-in does not know; "category" is always answered.
    virtual Foundation::String attributeForKey(const Foundation::String& key) const = 0;
    // One bag per parameter: key, default, type name and label.
    virtual std::list<Foundation::Properties> parameterDescriptions() const = 0;

protected:
    // Destroyed through the concrete class only.
    virtual ~TransitionPlugIn() = default;
};

} // namespace Orbel::Imaging
