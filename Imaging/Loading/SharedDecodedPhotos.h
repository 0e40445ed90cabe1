#pragma once
// Decoded photo files shared while anything holds them: the render threads' copies of a movie each load
// the same photos, and one decoded copy serves them all. A file that changed since (another inode, size
// or modification time) is decoded again. Callers that ask for a file while it is being decoded wait for
// that decode instead of decoding it beside it.
// Thread-safe.
#include <boost/shared_ptr.hpp>

#include <QString>

#include <functional>

namespace Orbel::Imaging {

class BitmapSource;

// The decoded photo of the local file: the one decoded before while anything still holds it and the file
// is unchanged, else the one `decode` gives now (kept for the next caller unless it is null). While
// another caller decodes the unchanged file, waits for its result (and decodes itself if that is null).
boost::shared_ptr<BitmapSource> sharedDecodedPhoto(const QString& path,
                                                   const std::function<boost::shared_ptr<BitmapSource>()>& decode);

} // namespace Orbel::Imaging
