#pragma once
// The transitions of the library that draw in 2-D, made fresh for a test, by catalogue name.
#include <boost/shared_ptr.hpp>

#include <functional>
#include <vector>

namespace Orbel::Imaging {
class TransitionPlugIn;
}

namespace TransitionTest {

struct BuiltTransition {
    const wchar_t* name; // the catalogue name, the class name without "Transition"
    std::function<boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>()> make;
};

const std::vector<BuiltTransition>& builtTransitions();

} // namespace TransitionTest
