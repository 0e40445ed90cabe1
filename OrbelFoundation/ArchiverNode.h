#pragma once
// The write side of the keyed XML archive: a tree of named elements with a text value, attributes
// (kept in String order) and children, written as indented XML by writeArchiverNode.
// Thread contract: a tree is built and written by one thread.
#include "OrbelFoundation/ArchiveValues.h"
#include "OrbelFoundation/String.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <map>
#include <vector>

class QTextStream;

namespace Orbel::Foundation {

class ArchiverNode;
class Data;

// An object that archives itself into a node and names the type it is recreated from.
class Archivable {
public:
    virtual void archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName) = 0;

protected:
    virtual ~Archivable() = default;
};

class ArchiverNode : public boost::enable_shared_from_this<ArchiverNode> {
public:
    explicit ArchiverNode(const String& name);
    ArchiverNode(const String& name, const String& value);
    virtual ~ArchiverNode();

    // Appends a child filled by the object, its "type" attribute set to the type name the object gave.
    // A null object adds nothing.
    void addChild(const String& name, const boost::shared_ptr<Archivable>& object);
    // The same node, returned instead of appended; a null object gives a null node.
    static boost::shared_ptr<ArchiverNode> fromArchivable(const String& name,
                                                          const boost::shared_ptr<Archivable>& object);

    template <typename T>
    void addChildValue(const String& childName, const T& childValue)
    {
        const auto child = boost::shared_ptr<ArchiverNode>(new ArchiverNode(childName));
        Orbel::Foundation::archive<T>(child, childValue);
        children.push_back(child);
    }

    String name;
    String value;
    std::vector<boost::shared_ptr<ArchiverNode>> children;
    std::map<String, String> attributes;
};

// The root of one archive; it must be owned by a shared pointer.
class Archiver : public ArchiverNode {
public:
    explicit Archiver(const String& name);

    String string() const;
    // string() as UTF-8, without a byte-order mark.
    Data data() const;
};

// Writes the node and its subtree, each line indented by the given number of blanks plus 4 per level.
// A null node writes nothing.
void writeArchiverNode(const boost::shared_ptr<ArchiverNode>& node, QTextStream& stream, unsigned int indentation);

} // namespace Orbel::Foundation
