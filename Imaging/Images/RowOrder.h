#pragma once
// Which way an image's rows run in memory. Images hold their top row first; a frame drawn from its model
// as the model lies (y up) and left unturned holds its bottom row first, for a reader that takes the rows
// from the far end (the movie writer's conversion).
namespace Orbel::Imaging {

enum class RowOrder { TopRowFirst, BottomRowFirst };

} // namespace Orbel::Imaging
