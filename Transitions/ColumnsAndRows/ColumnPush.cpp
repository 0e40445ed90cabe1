/*
 * Plays the catalogue's "Push" transition in each column; the inherited strip code reads the size
 * and order and does the drawing.
 */
#include "Transitions/ColumnsAndRows/ColumnPush.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

ColumnPushTransition::ColumnPushTransition()
    : ColumnBaseTransition(L"ColumnPush")
{
}

boost::shared_ptr<Imaging::ImageModel>
ColumnPushTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                               boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                               const Foundation::Properties& properties)
{
    // Looked up once, on the first call, and then shared by all instances; C++ makes this
    // initialisation thread-safe.
    static const Foundation::String pushIdentifier(transitionCatalogueEntry(L"Push").identifier);
    return imageModelWithProperties3(from, to, progress, properties, pushIdentifier);
}

} // namespace Orbel::Transitions
