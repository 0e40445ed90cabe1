#pragma once
// Finds the object that an object-specifier text of the recovery log names, starting at the document:
// "document", "document.cover", "document.parts[1].points[0]". A text that names no object is a failed
// check.
// Thread contract: main thread only, like the model.
#include <memory>

class QString;

namespace Orbel::Foundation {
class Observable;
} // namespace Orbel::Foundation

namespace Orbel::Application {

std::shared_ptr<Foundation::Observable>
evaluateObjectSpecifier(const std::shared_ptr<Foundation::Observable>& root_object, const QString& specifier);

} // namespace Orbel::Application
