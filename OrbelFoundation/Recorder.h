#pragma once
// The receiver of every change the Observer records, told the forward change (the recovery log is one).
// Thread contract: main thread only.
#include <memory>

#include <boost/any.hpp>

#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {

class Observable;

class Recorder {
public:
    virtual void attributeChanged(const std::shared_ptr<Observable>& object, const String& key,
                                  const boost::any& new_value) = 0;
    virtual void objectChanged(const std::shared_ptr<Observable>& object, const String& key,
                               const std::shared_ptr<Observable>& new_object) = 0;
    virtual void objectInserted(const std::shared_ptr<Observable>& object, const String& key, unsigned int index,
                                const std::shared_ptr<Observable>& inserted_object) = 0;
    virtual void objectRemoved(const std::shared_ptr<Observable>& object, const String& key, unsigned int index) = 0;
    // Writes out what was buffered; the Observer never calls it.
    virtual void flush() = 0;

protected:
    // Destroyed through the shared pointer that created it.
    virtual ~Recorder() = default;
};

} // namespace Orbel::Foundation
