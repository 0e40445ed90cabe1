#pragma once
// Whether the first pixels a model writes into a painter's context come from a colour fill: the model, or
// through transforms, crops and clips, the background of a source-over composite (which the painter's
// context draws first) is a shape of one colour. A frame whose model opens so can leave its clear to that
// fill. Any thread.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

bool opensWithColourFill(const ImageModel& model);

} // namespace Orbel::Imaging
