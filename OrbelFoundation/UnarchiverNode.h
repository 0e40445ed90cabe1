#pragma once
// The read side of the keyed XML archive: a read-only handle on one element of a parsed archive.
// A node keeps its element and the element's subtree alive on its own.
// Thread contract: one thread at a time.
#include "OrbelFoundation/ArchiveValues.h"
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>

class QDomElement;

namespace Orbel::Foundation {

class UnarchiverNode;

// An object that reads itself from a node.
class Unarchivable {
public:
    virtual void unarchive(const boost::shared_ptr<UnarchiverNode>& node) = 0;

protected:
    virtual ~Unarchivable() = default;
};

class UnarchiverNode {
public:
    explicit UnarchiverNode(const QDomElement& element);
    ~UnarchiverNode();

    String name() const;
    // All text below the element, in document order, with references resolved.
    String value() const;
    // The empty text when the attribute is absent.
    String attribute(const String& key) const;

    std::vector<boost::shared_ptr<UnarchiverNode>> children() const;
    std::vector<boost::shared_ptr<UnarchiverNode>> children(const String& name) const;
    // The only child with that name; null when there is none or more than one.
    boost::shared_ptr<UnarchiverNode> child(const String& name) const;
    unsigned int childCount(const String& name) const;
    bool containsChild(const String& name) const;
    // Every child node, text included.
    unsigned int childCount() const;

    // Reads the named child into `value` when there is one and answers true; otherwise leaves `value` as
    // it was and answers false.
    template <typename T>
    bool readChildValue(const String& childName, T& value) const
    {
        const auto found = child(childName);
        if (!found)
            return false;
        value = unarchive<T>(found);
        return true;
    }

    // Reads the only child of that name; an absent or repeated child is a failed check.
    template <typename T>
    T childValue(const String& childName) const
    {
        return Orbel::Foundation::unarchive<T>(requiredChild(childName));
    }

    // The only child of that name; an absent or repeated child is a failed check.
    boost::shared_ptr<UnarchiverNode> requiredChild(const String& name) const;

    QDomElement element() const;

private:
    struct PrivateData;
    std::unique_ptr<PrivateData> m_data;
};

boost::shared_ptr<UnarchiverNode> makeUnarchiverNode(const QDomElement& element);

} // namespace Orbel::Foundation
