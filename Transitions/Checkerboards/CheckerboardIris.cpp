/*
 * Plays the catalogue's iris transition in each checkerboard tile, leaving the grid and timing to
 * the base classes.
 */
#include "Transitions/Checkerboards/CheckerboardIris.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

CheckerboardIrisTransition::CheckerboardIrisTransition()
    : CheckerboardBaseTransition(L"CheckerboardIris")
{
}

boost::shared_ptr<Imaging::ImageModel>
CheckerboardIrisTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                     boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                     const Foundation::Properties& properties)
{
    // Looked up on the first call and then shared by all instances; C++ makes the initialisation
    // of a local static safe when several threads arrive together.
    static const Foundation::String irisIdentifier(transitionCatalogueEntry(L"Iris").identifier);
    return imageModelWithProperties3(from, to, progress, properties, irisIdentifier);
}

} // namespace Orbel::Transitions
