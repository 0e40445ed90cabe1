/*
 * Implements a node that wraps each change of its value, child or children in a pair of
 * notifications, one before and one after the member changes. The access by key leads to the same
 * typed setters, so a change made through a key is announced like a direct one. On the listening
 * side, a recorder and a signal log turn what they hear into short texts that tests can compare.
 */
#include "ObservingTestModel.h"

#include <boost/signals2/signal.hpp>

#include "OrbelFoundation/NamedSpecifier.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace ObservingTest {

namespace {

const String valueKey(L"value");
const String childKey(L"child");
const String childrenKey(L"children");

// Gives "-" for null and also for an observable that is not a Node, since the cast yields null in
// both cases.
std::string nameOf(const std::shared_ptr<Observable>& object)
{
    auto node = std::dynamic_pointer_cast<Node>(object);
    return node ? node->name() : "-";
}

// Narrows character by character, which is right for ASCII keys such as the three above.
std::string keyText(const String& key)
{
    std::wstring wide = key.wstring();
    return std::string(wide.begin(), wide.end());
}

} // namespace

Node::Node(std::string name)
    : m_name(std::move(name))
{
}

void Node::setValue(int value)
{
    // An equal value returns before any notification, so it gives no signal, no line and no undo
    // step.
    if (value == m_value)
        return;
    // Copied before the assignment, because the call after the change needs the old value as well.
    const boost::any old_value = m_value;
    beginNotifyChangeAttribute(valueKey, old_value);
    m_value = value;
    endNotifyChangeAttribute(valueKey, old_value, m_value);
}

void Node::setChild(const std::shared_ptr<Node>& child)
{
    // Compares pointers, not names: another node of the same name counts as a change.
    if (child == m_child)
        return;
    // Keeps the former child alive until the closing notification has been given it.
    const std::shared_ptr<Node> old_child = m_child;
    beginNotifyChangeObject(childKey, old_child);
    m_child = child;
    endNotifyChangeObject(childKey, old_child, child);
}

// The index may be at most the number of children, and that number appends. The child must not be
// null, because describe() reads its name.
void Node::insertChild(const std::shared_ptr<Node>& child, unsigned int index)
{
    willInsertObjectForKey(childrenKey, index);
    m_children.insert(m_children.begin() + index, child);
    didInsertObjectForKey(childrenKey, index, child);
}

void Node::removeChild(unsigned int index)
{
    // A bad index throws here, before any notification has begun. The copy keeps the node alive
    // after the erase for the closing call.
    const std::shared_ptr<Node> removed = m_children.at(index);
    willRemoveObjectForKey(childrenKey, index, removed);
    m_children.erase(m_children.begin() + index);
    didRemoveObjectForKey(childrenKey, index, removed);
}

std::string Node::describe() const
{
    std::string text =
        "value=" + std::to_string(m_value) + " child=" + (m_child ? m_child->name() : "-") + " children=[";
    for (std::size_t i = 0; i < m_children.size(); ++i)
        text += (i ? "," : "") + m_children[i]->name();
    return text + "]";
}

std::list<String> Node::allAttributeKeys() const
{
    return {valueKey};
}

std::list<String> Node::toOneKeys() const
{
    return {childKey};
}

std::list<String> Node::toManyKeys() const
{
    return {childrenKey};
}

// An unknown key gives an empty any, which callers can tell from a value of 0.
boost::any Node::valueForKey(const String& key)
{
    return key == valueKey ? boost::any(m_value) : boost::any();
}

void Node::setValueForKey(const boost::any& value, const String& key)
{
    // The any has to hold an int, otherwise the cast throws bad_any_cast; other keys are ignored
    // without looking at the value.
    if (key == valueKey)
        setValue(boost::any_cast<int>(value));
}

std::shared_ptr<Observable> Node::objectForKey(const String& key)
{
    return key == childKey ? m_child : nullptr;
}

void Node::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // The cast is unchecked, so the object has to be a Node. Null is allowed and clears the child.
    if (key == childKey)
        setChild(std::static_pointer_cast<Node>(object));
}

unsigned int Node::countOfObjects(const String& key)
{
    return key == childrenKey ? static_cast<unsigned int>(m_children.size()) : 0;
}

std::shared_ptr<Observable> Node::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    // An index out of range throws for the children key, while another key gives null whatever the
    // index.
    return key == childrenKey ? m_children.at(index) : nullptr;
}

void Node::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index, const String& key)
{
    if (key == childrenKey)
        insertChild(std::static_pointer_cast<Node>(object), index);
}

void Node::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key == childrenKey)
        removeChild(index);
}

std::shared_ptr<Orbel::Foundation::ObjectSpecifier> Node::objectSpecifier() const
{
    // Each node answers with the same text, so specifiers do not tell nodes apart.
    return std::make_shared<Kinemora::Testing::NamedSpecifier>(L"document");
}

void TextRecorder::attributeChanged(const std::shared_ptr<Observable>& object, const String& key,
                                    const boost::any& new_value)
{
    // Expects an int, the only attribute type a Node has; another type would throw bad_any_cast.
    lines.push_back("attributeChanged " + nameOf(object) + " " + keyText(key) + " "
                    + std::to_string(boost::any_cast<int>(new_value)));
}

void TextRecorder::objectChanged(const std::shared_ptr<Observable>& object, const String& key,
                                 const std::shared_ptr<Observable>& new_object)
{
    // A cleared child is written as "-", as in "objectChanged root child -".
    lines.push_back("objectChanged " + nameOf(object) + " " + keyText(key) + " " + nameOf(new_object));
}

void TextRecorder::objectInserted(const std::shared_ptr<Observable>& object, const String& key, unsigned int index,
                                  const std::shared_ptr<Observable>& inserted_object)
{
    lines.push_back("objectInserted " + nameOf(object) + " " + keyText(key) + " " + std::to_string(index) + " "
                    + nameOf(inserted_object));
}

void TextRecorder::objectRemoved(const std::shared_ptr<Observable>& object, const String& key, unsigned int index)
{
    // The removed object is not passed in, so the line can name only its index.
    lines.push_back("objectRemoved " + nameOf(object) + " " + keyText(key) + " " + std::to_string(index));
}

// The slots hold a pointer to this log and are not disconnected here, so the log has to stay in
// place for as long as the observer may signal. Signals sent before construction are missed.
SignalLog::SignalLog(Observer& observer, const std::string& prefix)
{
    observer.beginUndoGroupSignal().connect([this, prefix] { text += prefix + "B"; });
    observer.changeSignal().connect([this, prefix] { text += prefix + "C"; });
    observer.endUndoGroupSignal().connect([this, prefix] { text += prefix + "E"; });
}

} // namespace ObservingTest
