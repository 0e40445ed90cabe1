#pragma once
// A small observable model for the observing and undo tests: an int attribute "value", a to-one key
// "child" and a to-many key "children", with setters that follow the notification protocol, plus a
// recorder and a signal log that write what they hear as text.
#include <memory>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/Recorder.h"

namespace ObservingTest {

using Orbel::Foundation::Observable;
using Orbel::Foundation::Observer;
using Orbel::Foundation::String;

class Node : public Observable {
public:
    static std::shared_ptr<Node> make(const std::string& name) { return std::make_shared<Node>(name); }

    explicit Node(std::string name);

    const std::string& name() const { return m_name; }
    int value() const { return m_value; }
    void setValue(int value);
    const std::shared_ptr<Node>& child() const { return m_child; }
    void setChild(const std::shared_ptr<Node>& child);
    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    void insertChild(const std::shared_ptr<Node>& child, unsigned int index);
    void removeChild(unsigned int index);

    // "value=1 child=a children=[b,c]", with "-" for no child.
    std::string describe() const;

    std::list<String> allAttributeKeys() const override;
    std::list<String> toOneKeys() const override;
    std::list<String> toManyKeys() const override;
    boost::any valueForKey(const String& key) override;
    void setValueForKey(const boost::any& value, const String& key) override;
    std::shared_ptr<Observable> objectForKey(const String& key) override;
    void setObjectForKey(const std::shared_ptr<Observable>& object, const String& key) override;
    unsigned int countOfObjects(const String& key) override;
    std::shared_ptr<Observable> objectInObjectsAtIndex(unsigned int index, const String& key) override;
    void insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index, const String& key) override;
    void removeObjectAtIndex(unsigned int index, const String& key) override;
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override;

private:
    std::string m_name;
    int m_value = 0;
    std::shared_ptr<Node> m_child;
    std::vector<std::shared_ptr<Node>> m_children;
};

// Writes each forward change as one line: "attributeChanged root value 1",
// "objectChanged root child a", "objectInserted root children 0 c", "objectRemoved root children 0".
class TextRecorder : public Orbel::Foundation::Recorder {
public:
    void attributeChanged(const std::shared_ptr<Observable>& object, const String& key,
                          const boost::any& new_value) override;
    void objectChanged(const std::shared_ptr<Observable>& object, const String& key,
                       const std::shared_ptr<Observable>& new_object) override;
    void objectInserted(const std::shared_ptr<Observable>& object, const String& key, unsigned int index,
                        const std::shared_ptr<Observable>& inserted_object) override;
    void objectRemoved(const std::shared_ptr<Observable>& object, const String& key, unsigned int index) override;
    void flush() override {}

    std::vector<std::string> lines;
};

// Writes the observer's signals as letters: "B" begin group, "C" change, "E" end group.
class SignalLog {
public:
    explicit SignalLog(Observer& observer, const std::string& prefix = "");

    std::string text;
};

} // namespace ObservingTest
