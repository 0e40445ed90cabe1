/*
 * Converts stored numbers only after checking the type they are held in, so the casts meet no type
 * but those listed here; a refused value leaves the output argument untouched.
 */
#include "Kinemora/Inspector/Parameters/ParameterValueReads.h"

#include "OrbelFoundation/Properties.h"

#include <typeinfo>

bool readParameterInteger(const boost::any& value, int& number)
{
    const std::type_info& type = value.type();
    // An empty any has the type void and a switch's value the type bool, so both are refused.
    if (type != typeid(char) && type != typeid(int) && type != typeid(unsigned int) && type != typeid(long)
        && type != typeid(unsigned long))
        return false;
    number = Orbel::Foundation::loose_int_cast<int>(value);
    return true;
}

bool readParameterReal(const boost::any& value, float& number)
{
    if (value.type() != typeid(float) && value.type() != typeid(double))
        return false;
    number = Orbel::Foundation::loose_real_cast<float>(value);
    return true;
}
