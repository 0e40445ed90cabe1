#pragma once
// Reads of a stored parameter value that refuse, instead of throwing, a value held in a type its editor
// cannot show: documents are outside input. Thread contract: any thread.
#include <boost/any.hpp>

// A char, int, unsigned int, long or unsigned long, read as loose_int_cast reads it.
bool readParameterInteger(const boost::any& value, int& number);
// A float or a double, read as loose_real_cast reads it.
bool readParameterReal(const boost::any& value, float& number);

// A value held exactly as T.
template <typename T>
bool readParameterExactly(const boost::any& value, T& read)
{
    const T* held = boost::any_cast<T>(&value);
    if (!held)
        return false;
    read = *held;
    return true;
}
