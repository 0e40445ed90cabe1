#include "MotionFramework/Slides/AnnouncedAttributes.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

void AnnouncedAttributes::setValues(const Properties& values)
{
    const Properties old_values = m_values;
    m_owner.beginNotifyChangeAttribute(m_key, old_values);
    m_values = values;
    m_owner.endNotifyChangeAttribute(m_key, old_values, m_values);
}

void AnnouncedAttributes::setValueForKey(const boost::any& value, const String& key)
{
    Properties values = m_values;
    values.setPropertyForKey(value, key);
    setValues(values);
}

void AnnouncedAttributes::removeValueForKey(const String& key)
{
    Properties values = m_values;
    values.removePropertyForKey(key);
    setValues(values);
}

boost::any AnnouncedAttributes::valueForKey(const String& key, const boost::any& defaultValue)
{
    if (!containsValueForKey(key))
        setValueForKey(defaultValue, key);
    return m_values.propertyForKey(key);
}

} // namespace Orbel::MotionFramework
