#pragma once
// Model objects are owned by std::shared_ptr while the archive writer takes boost pointers: this hands
// the writer a boost pointer that keeps the model object alive through its std owner.
#include <memory>

#include <boost/shared_ptr.hpp>

#include "OrbelFoundation/ArchiverNode.h"

namespace Orbel::MotionFramework {

template <typename T>
boost::shared_ptr<Foundation::Archivable> archivableHandle(const std::shared_ptr<T>& object)
{
    if (!object)
        return {};
    return boost::shared_ptr<Foundation::Archivable>(object.get(), [object](Foundation::Archivable*) {});
}

} // namespace Orbel::MotionFramework
