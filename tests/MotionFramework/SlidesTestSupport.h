#pragma once
// Stand-ins for the tests of the theme build's inputs: a picture of a chosen size, and a log of the
// change notifications of an observed object.
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/Recorder.h"

namespace SlidesTest {

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Observable;
using Orbel::Foundation::String;

// A picture that has only a size; it draws nothing and archives as an unknown type.
class SizedImageSource : public ImageSource {
public:
    SizedImageSource(float width, float height)
        : m_size(width, height)
    {
    }

    String className() const override { return L"SizedImageSource"; }
    Orbel::geometry::Size naturalSize() const override { return m_size; }
    ImageModelPtr imageModel() const override { return {}; }
    std::shared_ptr<ImageSource> copy(bool) const override
    {
        return std::make_shared<SizedImageSource>(m_size.width, m_size.height);
    }
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>&, String& typeName) override
    {
        typeName = L"sized-image-source";
    }
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>&) override {}

    // Tells the owner that the picture changed.
    void announceChange() { changedSignal()(true); }

private:
    Orbel::geometry::Size m_size;
};

// One line per notification heard: "attribute <key>", "object <key>", "inserted <key> <index>",
// "removed <key> <index>"; attributes also keep the new value.
class ChangeLog : public Orbel::Foundation::Recorder {
public:
    void attributeChanged(const std::shared_ptr<Observable>& object, const String& key,
                          const boost::any& new_value) override
    {
        lines.push_back("attribute " + Orbel::Foundation::getQString(key).toStdString());
        objects.push_back(object);
        values.push_back(new_value);
    }
    void objectChanged(const std::shared_ptr<Observable>& object, const String& key,
                       const std::shared_ptr<Observable>&) override
    {
        lines.push_back("object " + Orbel::Foundation::getQString(key).toStdString());
        objects.push_back(object);
        values.emplace_back();
    }
    void objectInserted(const std::shared_ptr<Observable>& object, const String& key, unsigned int index,
                        const std::shared_ptr<Observable>&) override
    {
        lines.push_back("inserted " + Orbel::Foundation::getQString(key).toStdString() + " " + std::to_string(index));
        objects.push_back(object);
        values.emplace_back();
    }
    void objectRemoved(const std::shared_ptr<Observable>& object, const String& key, unsigned int index) override
    {
        lines.push_back("removed " + Orbel::Foundation::getQString(key).toStdString() + " " + std::to_string(index));
        objects.push_back(object);
        values.emplace_back();
    }
    void flush() override {}

    std::vector<std::string> lines;
    std::vector<std::shared_ptr<Observable>> objects;
    std::vector<boost::any> values;
};

// Observes an object (and what it holds) for its lifetime and logs what it hears.
class Watch {
public:
    explicit Watch(const std::shared_ptr<Observable>& object)
        : m_object(object)
        , log(std::make_shared<ChangeLog>())
    {
        m_observer.addRecorder(log);
        m_observer.beginObserving(object);
    }
    ~Watch() { m_observer.endObserving(m_object.get()); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    Orbel::Foundation::Observer& observer() { return m_observer; }

private:
    std::shared_ptr<Observable> m_object;
    Orbel::Foundation::Observer m_observer;

public:
    std::shared_ptr<ChangeLog> log;
};

} // namespace SlidesTest
