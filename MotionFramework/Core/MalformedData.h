#pragma once
// Thrown by a reader that finds an element lacking what it requires. The clip reader catches it,
// reports it on standard error and yields no clip, so no half-built object enters the model.
#include <stdexcept>
#include <string>

namespace Orbel::MotionFramework {

class MalformedData : public std::runtime_error {
public:
    explicit MalformedData(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace Orbel::MotionFramework
