#pragma once
// The free attributes of a model object, kept under one of its keys: every change, of one value or of
// all, is announced as one change of the whole set under that key, even for an unchanged value, so undo
// and observers see it as such. The base of the entries of a theme build.
// Thread contract: main thread only.
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

class AnnouncedAttributes {
public:
    AnnouncedAttributes(const AnnouncedAttributes&) = delete;
    AnnouncedAttributes& operator=(const AnnouncedAttributes&) = delete;

    const Foundation::Properties& attributes() const { return m_values; }
    void setAttributes(const Foundation::Properties& attributes);
    void setValueForAttribute(const boost::any& value, const Foundation::String& key);
    void removeValueForAttribute(const Foundation::String& key);
    bool containsValueForAttribute(const Foundation::String& key) const { return m_values.containsPropertyForKey(key); }
    // An absent key first stores the default, announced.
    boost::any valueForAttribute(const Foundation::String& key, const boost::any& defaultValue);

protected:
    // The owner, the object this is a base of, announces under the key.
    AnnouncedAttributes(Foundation::Observable& owner, const wchar_t* key)
        : m_owner(owner)
        , m_key(key)
    {
    }
    ~AnnouncedAttributes() = default;

    // Stored without announcement: for readers and copies.
    void setAttributesQuietly(const Foundation::Properties& attributes) { m_values = attributes; }

private:
    Foundation::Observable& m_owner;
    const wchar_t* m_key;
    Foundation::Properties m_values;
};

} // namespace Orbel::MotionFramework
