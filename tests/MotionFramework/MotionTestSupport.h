/*
 * Archives an object to bytes and parses it back, and supplies a plain clip, a container and an
 * effect plug-in that give fixed, predictable answers. A test adds clips to the container, which
 * records each start time and makes itself the clip's container, so later questions about index,
 * specifier and times are answered from those records. The plug-in passes its input through and
 * keeps what it was called with, so a test can check the calls afterwards. The container and the
 * clips have to be held by shared pointers before they are added or copied, because both
 * operations use shared_from_this().
 */
#pragma once
// Small stand-ins and helpers shared by the motion model tests.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/NamedSpecifier.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "Support/FailedCheck.h"

namespace MotionTest {

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;

using Kinemora::Testing::failedCheck;

// The element an object archives into, read back.
template <typename T>
boost::shared_ptr<Orbel::Foundation::UnarchiverNode> archivedElement(const std::shared_ptr<T>& object,
                                                                     QByteArray* bytes = nullptr)
{
    // The object goes in as a child of a root element, so the returned node is that child and not
    // the document's root. The bytes are handed out as well, so two archives can be compared
    // exactly.
    const auto root = Kinemora::Testing::makeArchiver(L"document");
    root->addChild(L"object", archivableHandle(object));
    const QByteArray written = Kinemora::Testing::archiveBytes(root);
    if (bytes)
        *bytes = written;
    return Kinemora::Testing::parseRoot(written)->child(L"object");
}

// A concrete clip of a fixed duration.
class TestClip : public NewClip {
public:
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override
    {
        // copyFrom() receives this clip as a shared pointer, so copying one that lives on the
        // stack would throw std::bad_weak_ptr.
        const auto clip = std::make_shared<TestClip>();
        clip->copyFrom(shared_from_this(), keepIdentity);
        return clip;
    }
    int clipMediaType() const override { return 1; }
    // Both results are the clip's own length, 4 s, whatever the container around it says.
    void calculateEndTime(MediaTime& first, MediaTime& second) const override { first = second = duration(); }
    MediaTime duration() const override { return MediaTime(4.0f); }
    float aspectRatio() const override { return 1.5f; }
};

// A container that places its clips at given start times and names them "<name>.clips[i]".
class TestContainer : public NewClipContainer {
public:
    explicit TestContainer(const wchar_t* name = L"track")
        : m_name(name)
    {
    }

    // Start times are keyed by the clip's address. The vector holds a strong reference to the
    // clip, so the address stays valid as a key for the container's lifetime. Adding the same clip
    // twice gives two entries in the vector but one start time, the later one.
    void add(const std::shared_ptr<NewClip>& clip, float start)
    {
        m_clips.push_back(clip);
        m_starts[clip.get()] = start;
        clip->setClipContainer(std::static_pointer_cast<NewClipContainer>(shared_from_this()));
    }

    unsigned int clipCount() const override { return static_cast<unsigned int>(m_clips.size()); }
    // An index past the end throws std::out_of_range and does not return null.
    std::shared_ptr<NewClip> clipAtIndex(unsigned int index) const override { return m_clips.at(index); }
    // Compares pointers, not contents, and returns the first match, so a copy of a contained clip
    // counts as not found.
    unsigned int indexOfClip(const std::shared_ptr<NewClip>& clip) const override
    {
        for (unsigned int i = 0; i < m_clips.size(); ++i)
            if (m_clips[i] == clip)
                return i;
        return NOT_FOUND;
    }
    std::list<std::shared_ptr<NewClip>> clips() const override { return {m_clips.begin(), m_clips.end()}; }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const override
    {
        // The first clip of a container named "track" is described as track.clips[0].
        return std::make_shared<Orbel::Foundation::IndexSpecifier>(
            std::make_shared<Kinemora::Testing::NamedSpecifier>(m_name), L"clips", indexOfClip(clip));
    }
    void containedClipDurationChanged(const std::shared_ptr<NewClip>&, const MediaTime&, const MediaTime&) override {}
    MediaTime startTimeForClip(const std::shared_ptr<NewClip>& clip) const override
    {
        // A clip that was never added throws std::out_of_range here, and so in endTimeForClip()
        // too.
        return MediaTime(m_starts.at(clip.get()));
    }
    MediaTime endTimeForClip(const std::shared_ptr<NewClip>& clip) const override
    {
        // A TestClip added at 2 s ends at 2 + 4 = 6 s.
        return startTimeForClip(clip) + clip->duration();
    }
    int clipType() const override { return 1; }

    std::shared_ptr<NewClip> copy(bool) const override { return {}; }
    int clipMediaType() const override { return 1; }
    void calculateEndTime(MediaTime& first, MediaTime& second) const override { first = second = duration(); }
    // Fixed at 10 s and not derived from the clips, so adding clips leaves it unchanged.
    MediaTime duration() const override { return MediaTime(10.0f); }
    float aspectRatio() const override { return 1.0f; }
    // Counts the call and then lets the base class do its own handling, so overriding it does not
    // cut the notification short.
    void audioChanged() override
    {
        ++audioChanges;
        NewClip::audioChanged();
    }

    int audioChanges = 0;

private:
    String m_name;
    std::vector<std::shared_ptr<NewClip>> m_clips;
    std::map<const NewClip*, float> m_starts;
};

// A parameter description as the plug-ins write them.
inline Properties describe(const wchar_t* key, const boost::any& defaultValue)
{
    Properties description;
    description.setPropertyForKey(String(key), CLIP_EFFECT_DESCRIPTION_KEY);
    description.setPropertyForKey(defaultValue, CLIP_EFFECT_DESCRIPTION_DEFAULT);
    return description;
}

// A clip effect with fixed descriptions that remembers what it was handed.
class RecordingPlugIn : public ClipEffectPlugIn {
public:
    // The one identifier fills both arguments of the base constructor. The keywords belong to the
    // base class, so they are assigned in the body and cannot be set in the initializer list.
    RecordingPlugIn(const wchar_t* identifier, std::list<Properties> descriptions = {}, std::list<String> keywords = {})
        : ClipEffectPlugIn(identifier, identifier)
        , m_descriptions(std::move(descriptions))
    {
        m_keywords = std::move(keywords);
    }

    // Returns the input untouched, so a chain of these plug-ins leaves the picture as it was.
    // Positions and properties are appended together: entry i of both vectors belongs to the same
    // call. The log is not owned and has to outlive the calls; several plug-ins may share one.
    ImageModelPtr imageModelWithProperties(const ImageModelPtr& input, float position, const Properties& properties,
                                           const MotionSessionPtr&) override
    {
        positions.push_back(position);
        received.push_back(properties);
        if (log)
            log->push_back(identifier());
        return input;
    }
    std::list<Properties> parameterDescriptions() const override { return m_descriptions; }

    std::vector<float> positions;
    std::vector<Properties> received;
    // When set, every call appends the plug-in's identifier, to show the order of a chain.
    std::vector<String>* log = nullptr;

private:
    std::list<Properties> m_descriptions;
};

} // namespace MotionTest
