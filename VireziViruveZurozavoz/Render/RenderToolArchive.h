#pragma once
// The files that carry the model and the movie format to the render tool, and the hexadecimal form in
// which their paths travel on its command line.
// Thread contract: main thread (the objects archived are the main thread's).
#include <boost/shared_ptr.hpp>

#include <memory>

class QString;
class QTemporaryFile;

namespace Orbel::Foundation {
class Archivable;
}

namespace Orbel::Rendering {

// A new temporary file in the system's temporary folder holding, as UTF-8, an archive whose root
// "root" has the object as its one child of that name; left open. Null when the file cannot be made or
// written.
std::unique_ptr<QTemporaryFile> gargle(const boost::shared_ptr<Foundation::Archivable>& object,
                                       const QString& childName);

// The lower-case hexadecimal digits of the text's UTF-8 bytes ("é" gives "c3a9").
QString hexEncodedStringUtf8(const QString& text);

} // namespace Orbel::Rendering
