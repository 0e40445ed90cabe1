#pragma once
// A set of free attributes kept by a model object under one key: every change, of one value or of all,
// is announced as one change of the whole set, so undo and observers see it as such.
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

class AnnouncedAttributes {
public:
    // The owner announces under the key.
    AnnouncedAttributes(Foundation::Observable& owner, const wchar_t* key)
        : m_owner(owner)
        , m_key(key)
    {
    }
    AnnouncedAttributes(const AnnouncedAttributes&) = delete;
    AnnouncedAttributes& operator=(const AnnouncedAttributes&) = delete;

    const Foundation::Properties& values() const { return m_values; }
    // Stored without announcement: for readers and copies.
    void setValuesQuietly(const Foundation::Properties& values) { m_values = values; }

    void setValues(const Foundation::Properties& values);
    void setValueForKey(const boost::any& value, const Foundation::String& key);
    void removeValueForKey(const Foundation::String& key);
    bool containsValueForKey(const Foundation::String& key) const { return m_values.containsPropertyForKey(key); }
    // An absent key first stores the default, announced.
    boost::any valueForKey(const Foundation::String& key, const boost::any& defaultValue);

private:
    Foundation::Observable& m_owner;
    const wchar_t* m_key;
    Foundation::Properties m_values;
};

} // namespace Orbel::MotionFramework
