/*
 * Gives read-only access to one DOM element, converting Qt strings to String on the way out. The
 * lookups by name and the list of children share one walk over the direct child elements, and each
 * node handed out is a new wrapper on the same underlying DOM data. Nothing is cached, so every
 * call walks again.
 */
#include "OrbelFoundation/UnarchiverNode.h"

#include "OrbelFoundation/Exception.h"

#include <QDomDocument>
#include <QDomElement>

namespace Orbel::Foundation {

struct UnarchiverNode::PrivateData {
    // The document is held too, so the element outlives the unarchiver that parsed it.
    QDomDocument document;
    QDomElement element;
};

namespace {

// Visits direct child elements in document order, skipping text and other nodes; deeper
// descendants are not reached. The visitor returns false to stop early. With anyName set, name is
// ignored, which is how the unnamed children() passes an empty one.
template <typename Visit>
void forEachChildElement(const QDomElement& element, const QString& name, bool anyName, Visit visit)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement child = node.toElement();
        if (anyName || child.tagName() == name) {
            if (!visit(child))
                return;
        }
    }
}

} // namespace

// A null element is accepted: it has no name, text, attributes or children, which is what the root
// of an empty document looks like.
UnarchiverNode::UnarchiverNode(const QDomElement& element)
    : m_data(new PrivateData{element.ownerDocument(), element})
{
}

UnarchiverNode::~UnarchiverNode() = default;

String UnarchiverNode::name() const
{
    return makeString(m_data->element.tagName());
}

String UnarchiverNode::value() const
{
    return makeString(m_data->element.text());
}

String UnarchiverNode::attribute(const String& key) const
{
    return makeString(m_data->element.attribute(getQString(key)));
}

std::vector<boost::shared_ptr<UnarchiverNode>> UnarchiverNode::children() const
{
    std::vector<boost::shared_ptr<UnarchiverNode>> result;
    forEachChildElement(m_data->element, QString(), true, [&](const QDomElement& child) {
        result.push_back(makeUnarchiverNode(child));
        return true;
    });
    return result;
}

std::vector<boost::shared_ptr<UnarchiverNode>> UnarchiverNode::children(const String& name) const
{
    std::vector<boost::shared_ptr<UnarchiverNode>> result;
    forEachChildElement(m_data->element, getQString(name), false, [&](const QDomElement& child) {
        result.push_back(makeUnarchiverNode(child));
        return true;
    });
    return result;
}

boost::shared_ptr<UnarchiverNode> UnarchiverNode::child(const String& name) const
{
    QDomElement found;
    unsigned int count = 0;
    forEachChildElement(m_data->element, getQString(name), false, [&](const QDomElement& child) {
        found = child;
        // Stops at the second match, since two already rule out a unique child. Thus count ends as
        // 0, 1 or 2, and only 1 yields a node.
        return ++count < 2;
    });
    if (count != 1)
        return {};
    return makeUnarchiverNode(found);
}

unsigned int UnarchiverNode::childCount(const String& name) const
{
    unsigned int count = 0;
    forEachChildElement(m_data->element, getQString(name), false, [&](const QDomElement&) {
        ++count;
        return true;
    });
    return count;
}

bool UnarchiverNode::containsChild(const String& name) const
{
    bool found = false;
    forEachChildElement(m_data->element, getQString(name), false, [&](const QDomElement&) {
        found = true;
        return false;
    });
    return found;
}

unsigned int UnarchiverNode::childCount() const
{
    // Counts differently from children(): an element holding the text "x" and one child element
    // gives 2 here, but one entry there.
    return static_cast<unsigned int>(m_data->element.childNodes().count());
}

boost::shared_ptr<UnarchiverNode> UnarchiverNode::requiredChild(const String& name) const
{
    const auto found = child(name);
    // child() is null for a missing and for a repeated name alike, so this one test covers both.
    DoThrowIn("OrbelFoundation/KeyedArchiving", found != NULL);
    return found;
}

QDomElement UnarchiverNode::element() const
{
    return m_data->element;
}

boost::shared_ptr<UnarchiverNode> makeUnarchiverNode(const QDomElement& element)
{
    return boost::shared_ptr<UnarchiverNode>(new UnarchiverNode(element));
}

} // namespace Orbel::Foundation
