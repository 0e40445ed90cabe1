/*
 * Finds a dictionary's values through an index from key to position in items; until indexKeys has
 * run, value finds nothing.
 */
#include "Platform/KeyedArchive/PlistValue.h"

namespace Kinemora::Platform {

PlistPointer PlistValue::value(const QString& key) const
{
    const auto found = m_keyIndex.constFind(key);
    return found == m_keyIndex.constEnd() ? PlistPointer() : items[std::size_t(found.value())];
}

void PlistValue::indexKeys()
{
    m_keyIndex.clear();
    m_keyIndex.reserve(int(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A repeated key keeps its first position.
        if (!m_keyIndex.contains(keys[i]))
            m_keyIndex.insert(keys[i], int(i));
    }
}

} // namespace Kinemora::Platform
