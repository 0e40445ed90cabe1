/*
 * Declares the one pair of templates through which values of any supported type enter and leave
 * the archive. The general templates have no body here; each supported type has its own
 * specialisation, and code such as ArchiverNode::addChildValue picks it by naming T. Because of
 * this a container node can write a child without knowing how its type is stored. A new type needs
 * a specialisation declared before its first use, else the call compiles against the general
 * template and fails when linking.
 */
#pragma once
// Typed archive values: archive<T> fills a node with a value and its "type" attribute, unarchive<T>
// reads a value back from a node's text (or children) by the reader's own rules, whatever the "type".
// Other value types (point, size, rectangle, colour, attributed string) add their specialisations in
// their own headers.
#include <boost/shared_ptr.hpp>

namespace Orbel::MotionFramework {
// A forward declaration is enough, since this header only names the type in references and as a
// return type. Code that calls the reader needs the full definition.
struct AspectRatio;
}

namespace Orbel::Foundation {

class ArchiverNode;
class UnarchiverNode;
class String;
class Data;
class URL;
class Properties;

// Fills a node that already exists and has its name; the specialisation chooses the "type" itself.
template <typename T>
void archive(const boost::shared_ptr<ArchiverNode>& node, const T& value);
// Same text form as above, but the caller chooses the "type". A number can so be stored under a
// more specific name and still be read by the plain reader, which looks only at the text.
template <typename T>
void archive(const boost::shared_ptr<ArchiverNode>& node, const T& value, const String& typeName);
// T appears only in the return type and cannot be deduced, so callers must name it, as in
// unarchive<int>(node).
template <typename T>
T unarchive(const boost::shared_ptr<UnarchiverNode>& node);

template <>
void archive<bool>(const boost::shared_ptr<ArchiverNode>& node, const bool& value);
template <>
void archive<char>(const boost::shared_ptr<ArchiverNode>& node, const char& value);
template <>
void archive<int>(const boost::shared_ptr<ArchiverNode>& node, const int& value);
template <>
void archive<unsigned int>(const boost::shared_ptr<ArchiverNode>& node, const unsigned int& value);
template <>
void archive<long>(const boost::shared_ptr<ArchiverNode>& node, const long& value);
template <>
void archive<long long>(const boost::shared_ptr<ArchiverNode>& node, const long long& value);
template <>
void archive<unsigned long>(const boost::shared_ptr<ArchiverNode>& node, const unsigned long& value);
template <>
void archive<float>(const boost::shared_ptr<ArchiverNode>& node, const float& value);
template <>
void archive<double>(const boost::shared_ptr<ArchiverNode>& node, const double& value);
template <>
void archive<String>(const boost::shared_ptr<ArchiverNode>& node, const String& value);
template <>
void archive<Data>(const boost::shared_ptr<ArchiverNode>& node, const Data& value);
template <>
void archive<URL>(const boost::shared_ptr<ArchiverNode>& node, const URL& value);
template <>
void archive<Properties>(const boost::shared_ptr<ArchiverNode>& node, const Properties& value);
template <>
void archive<MotionFramework::AspectRatio>(const boost::shared_ptr<ArchiverNode>& node,
                                           const MotionFramework::AspectRatio& value);

// The forms with a type name exist for character and number types only. Flags, strings and
// compound values have a fixed "type".
template <>
void archive<char>(const boost::shared_ptr<ArchiverNode>& node, const char& value, const String& typeName);
template <>
void archive<int>(const boost::shared_ptr<ArchiverNode>& node, const int& value, const String& typeName);
template <>
void archive<unsigned int>(const boost::shared_ptr<ArchiverNode>& node, const unsigned int& value,
                           const String& typeName);
template <>
void archive<long>(const boost::shared_ptr<ArchiverNode>& node, const long& value, const String& typeName);
template <>
void archive<long long>(const boost::shared_ptr<ArchiverNode>& node, const long long& value, const String& typeName);
template <>
void archive<unsigned long>(const boost::shared_ptr<ArchiverNode>& node, const unsigned long& value,
                            const String& typeName);
template <>
void archive<float>(const boost::shared_ptr<ArchiverNode>& node, const float& value, const String& typeName);
template <>
void archive<double>(const boost::shared_ptr<ArchiverNode>& node, const double& value, const String& typeName);

// The type asked for decides how the text is read, so it should match the one written: text "2.5"
// read as int gives 2, and read as bool gives true.
template <>
bool unarchive<bool>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
char unarchive<char>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
int unarchive<int>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
unsigned int unarchive<unsigned int>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
long unarchive<long>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
long long unarchive<long long>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
unsigned long unarchive<unsigned long>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
float unarchive<float>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
double unarchive<double>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
String unarchive<String>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
Data unarchive<Data>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
URL unarchive<URL>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
Properties unarchive<Properties>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
MotionFramework::AspectRatio unarchive<MotionFramework::AspectRatio>(const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation
