/*
 * Builds the text path of a model object by recursion: a specifier asks its container for its path
 * and appends one step. If the container's path is "root", key "items" and index 2 give
 * root.items[2], and a property "name" below that gives root.items[2].name.
 */
#include "OrbelFoundation/ObjectSpecifier.h"

#include <QString>
#include <QTextStream>

namespace Orbel::Foundation {

ObjectSpecifier::~ObjectSpecifier() = default;

IndexSpecifier::IndexSpecifier(const std::shared_ptr<ObjectSpecifier>& container_specifier, const String& key,
                               unsigned int index)
    : m_container_specifier(container_specifier)
    , m_key(key)
    , m_index(index)
{
}

String IndexSpecifier::description() const
{
    QString text;
    QTextStream stream(&text);
    stream << getQString(m_container_specifier->description()) << '.' << getQString(m_key) << '[' << m_index << ']';
    // The stream may buffer, so it is flushed before the text is read.
    stream.flush();
    return makeString(text);
}

PropertySpecifier::PropertySpecifier(const std::shared_ptr<ObjectSpecifier>& container_specifier, const String& key)
    : m_container_specifier(container_specifier)
    , m_key(key)
{
}

String PropertySpecifier::description() const
{
    QString text;
    QTextStream stream(&text);
    stream << getQString(m_container_specifier->description()) << '.' << getQString(m_key);
    stream.flush();
    return makeString(text);
}

} // namespace Orbel::Foundation
