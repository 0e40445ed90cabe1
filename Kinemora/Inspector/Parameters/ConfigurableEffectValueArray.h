#pragma once
// The candidate values of one parameter edit, in order: one value, or every item value of a pop-up's
// "Random" item, of which the receiver applies one chosen at random.
#include <boost/any.hpp>

#include <vector>

using ConfigurableEffectValueArray = std::vector<boost::any>;
