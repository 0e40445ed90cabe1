/*
 * Turns each edit into a replacement of the whole set: the single-value methods change a copy and
 * hand it to setAttributes, which brackets the store with the owner's begin and end notifications.
 */
#include "MotionFramework/Slides/AnnouncedAttributes.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

void AnnouncedAttributes::setAttributes(const Properties& attributes)
{
    const Properties old_values = m_values;
    m_owner.beginNotifyChangeAttribute(m_key, old_values);
    m_values = attributes;
    m_owner.endNotifyChangeAttribute(m_key, old_values, m_values);
}

void AnnouncedAttributes::setValueForAttribute(const boost::any& value, const String& key)
{
    // Edited on a copy, because m_values must still hold the old set when setAttributes copies it
    // for the announcement.
    Properties values = m_values;
    values.setPropertyForKey(value, key);
    setAttributes(values);
}

void AnnouncedAttributes::removeValueForAttribute(const String& key)
{
    Properties values = m_values;
    values.removePropertyForKey(key);
    setAttributes(values);
}

boost::any AnnouncedAttributes::valueForAttribute(const String& key, const boost::any& defaultValue)
{
    if (!containsValueForAttribute(key))
        setValueForAttribute(defaultValue, key);
    return m_values.propertyForKey(key);
}

} // namespace Orbel::MotionFramework
