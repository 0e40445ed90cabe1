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

// Type words of a parameter description (its TRANSITION_DESCRIPTION_TYPE): what the value means and
// which editor shows it.
inline const wchar_t TRANSITION_PARAMETER_SIDE_DIRECTION[] = L"side direction";
inline const wchar_t TRANSITION_PARAMETER_IN_OUT[] = L"in out";
inline const wchar_t TRANSITION_PARAMETER_MOTION[] = L"motion";
inline const wchar_t TRANSITION_PARAMETER_ORIENTATION[] = L"orientation";
inline const wchar_t TRANSITION_PARAMETER_CORNER[] = L"corner";
inline const wchar_t TRANSITION_PARAMETER_ROTATION_DIRECTION[] = L"rotation direction";
inline const wchar_t TRANSITION_PARAMETER_DIAGONAL_DIRECTION[] = L"diagonal direction";
inline const wchar_t TRANSITION_PARAMETER_HORIZONTAL_DIRECTION[] = L"horizontal direction";
inline const wchar_t TRANSITION_PARAMETER_VERTICAL_DIRECTION[] = L"vertical direction";
inline const wchar_t TRANSITION_PARAMETER_EDGE[] = L"edge";
inline const wchar_t TRANSITION_PARAMETER_TWO_SIDES[] = L"two sides";
inline const wchar_t TRANSITION_PARAMETER_COLUMN_ORDER[] = L"column order";
inline const wchar_t TRANSITION_PARAMETER_ROW_ORDER[] = L"row order";
inline const wchar_t TRANSITION_PARAMETER_SHAPE[] = L"shape";
inline const wchar_t TRANSITION_PARAMETER_TILE_SIZE[] = L"tile size";
inline const wchar_t TRANSITION_PARAMETER_LIGHTING[] = L"lighting";
inline const wchar_t TRANSITION_PARAMETER_ANGLE[] = L"angle";
inline const wchar_t TRANSITION_PARAMETER_RADIUS[] = L"radius";
inline const wchar_t TRANSITION_PARAMETER_COLOR[] = L"color";
inline const wchar_t TRANSITION_PARAMETER_BALANCE[] = L"balance";
inline const wchar_t TRANSITION_PARAMETER_PERCENTAGE[] = L"percentage";
inline const wchar_t TRANSITION_PARAMETER_MOTION_CONCURRENCY[] = L"motion concurrency";
inline const wchar_t TRANSITION_PARAMETER_OVERLAP[] = L"overlap";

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
