#pragma once
// The parameter bag of the system: an ordered map (String order) from keys to type-erased values.
// Numbers are read back with the loose casts below, which accept any of several stored types.
// Thread contract: a value; one thread at a time per object.
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include <limits>
#include <map>
#include <typeinfo>

namespace Orbel::Foundation {

class ArchiverNode;
class UnarchiverNode;

class Properties : public std::map<String, boost::any> {
public:
    // Value first, then key. An empty value is stored as such (it does not remove the key).
    void setPropertyForKey(const boost::any& value, const String& key);
    // The stored value when the key is present (even an empty one), otherwise the default.
    boost::any propertyForKey(const String& key, const boost::any& defaultValue = boost::any()) const;
    bool containsPropertyForKey(const String& key) const;
    void removePropertyForKey(const String& key);

    void archive(const boost::shared_ptr<ArchiverNode>& node) const;
    static Properties unarchive(const boost::shared_ptr<UnarchiverNode>& node);
};

// Writes the cast's name and the value's type name on the debug channel.
void logTypeError(const char* castName, const std::type_info& type);

// A float or a double (narrowed); any other type, empty included, is a failed check.
template <typename T>
T loose_real_cast(const boost::any& value)
{
    if (value.type() == typeid(float))
        return static_cast<T>(boost::any_cast<float>(value));
    if (value.type() == typeid(double)) {
        const double number = boost::any_cast<double>(value);
        if (number > double(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::infinity();
        if (number < -double(std::numeric_limits<T>::max()))
            return -std::numeric_limits<T>::infinity();
        return static_cast<T>(number);
    }
    logTypeError("loose_real_cast", value.type());
    DoThrowAt("OrbelFoundation/Properties", 69, false);
    return T();
}

// A char (sign-extended), int, unsigned int, long or unsigned long (low bits kept); any other type,
// bool, long long, reals and empty included, is a failed check.
template <typename T>
T loose_int_cast(const boost::any& value)
{
    const std::type_info& type = value.type();
    if (type == typeid(char))
        return static_cast<T>(boost::any_cast<char>(value));
    if (type == typeid(int))
        return static_cast<T>(boost::any_cast<int>(value));
    if (type == typeid(unsigned int))
        return static_cast<T>(boost::any_cast<unsigned int>(value));
    if (type == typeid(long))
        return static_cast<T>(boost::any_cast<long>(value));
    if (type == typeid(unsigned long))
        return static_cast<T>(boost::any_cast<unsigned long>(value));
    logTypeError("loose_int_cast", type);
    DoThrowAt("OrbelFoundation/Properties", 58, false);
    return T();
}

} // namespace Orbel::Foundation
