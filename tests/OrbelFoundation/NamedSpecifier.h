#pragma once
// An object specifier that is only a name, the root of the specifiers a test model gives its objects.
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/String.h"

#include <utility>

namespace Kinemora::Testing {

class NamedSpecifier : public Orbel::Foundation::ObjectSpecifier {
public:
    explicit NamedSpecifier(Orbel::Foundation::String name)
        : m_name(std::move(name))
    {
    }
    Orbel::Foundation::String description() const override { return m_name; }

private:
    Orbel::Foundation::String m_name;
};

} // namespace Kinemora::Testing
