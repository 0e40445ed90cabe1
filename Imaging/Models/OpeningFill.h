#pragma once
// What writes the first pixels a model writes into a painter's context: the model itself or, through
// transforms, crops and clips, the background of a source-over composite (which the painter's context draws
// first). A drawing that opens with a shape of one colour or with a picture (a bitmap, blurred or not) can
// take over the clear of the image it draws into: the fill, or the picture where it covers pixels opaquely,
// replaces them, and the context clears the rest (leaveClearToFirstDrawing); a fill of every pixel leaves
// its own writing to the drawing after it in turn, so a picture over it fills only what it leaves. Any thread.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

// A colour fill, or a picture drawn as one bitmap.
bool opensWithFillOrPicture(const ImageModel& model);
// A picture drawn as one bitmap through transforms, crops and clips only: its drawing is that picture alone.
bool isOnePicture(const ImageModel& model);

} // namespace Orbel::Imaging
