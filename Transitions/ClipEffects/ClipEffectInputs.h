#pragma once
// The reads the clip effects make of the entries their group adds to the parameter bag. None is checked
// for presence: the group always adds them. A size or a mode of another type (or absent) throws boost's
// bad cast; a time that is not a number fails the check of the loose real cast. The effects' own
// parameters are read with the checked macros of Transitions/Catalogue/TransitionInputs.h.
namespace Orbel::Foundation {
class Properties;
}

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Effects {

// "inputLayoutMasterSize": the layout's master size, the reference of sizes given at 480 lines.
geometry::Size layoutMasterSizeInput(const Foundation::Properties& properties);

// "inputTime": the moment in seconds from the clip's start.
float clipTimeInput(const Foundation::Properties& properties);

// "inputMode" is "preview" (any other mode draws as for a movie).
bool isPreviewInput(const Foundation::Properties& properties);

} // namespace Orbel::Effects
