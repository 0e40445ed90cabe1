// The motion path's key-frame list, its timing and its paths, key-value coding and copying.
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <algorithm>
#include <stdexcept>

#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;

NewMotionPath::NewMotionPath() = default;

NewMotionPath::~NewMotionPath()
{
    // Key frames can outlive the path through other shared pointers, so they are released here.
    // Null passes the owner check in every case, so that check cannot fail in the destructor.
    for (const auto& keyFrame : m_key_frames)
        keyFrame->setKeyFrameContainer(nullptr);
    detachImageSource();
}

std::shared_ptr<NewMotionPath> NewMotionPath::newMotionPath(const std::vector<std::shared_ptr<KeyFrame>>& keyFrames,
                                                            const std::shared_ptr<ImageSource>& imageSource,
                                                            float aspectRatio)
{
    // The path must be owned by a shared_ptr before key frames are attached, as they keep a weak
    // pointer to it. That is why this is a factory and not a constructor.
    auto path = std::make_shared<NewMotionPath>();
    for (const auto& keyFrame : keyFrames) {
        DoThrowCheck(keyFrame != NULL);
        // A key frame still held by a live path fails here, and so does one that appears twice in
        // the vector. The list is filled directly, without insert notifications.
        keyFrame->setKeyFrameContainer(path);
        path->m_key_frames.push_back(keyFrame);
    }
    path->m_aspect_ratio = aspectRatio;
    if (imageSource)
        path->setImageSource(imageSource);
    return path;
}

std::shared_ptr<NewMotionPath> NewMotionPath::self()
{
    // Works only while a shared_ptr owns the path, so it must not be called from the constructor
    // or destructor.
    return std::static_pointer_cast<NewMotionPath>(shared_from_this());
}

std::shared_ptr<const NewMotionPath> NewMotionPath::self() const
{
    return std::static_pointer_cast<const NewMotionPath>(shared_from_this());
}

std::shared_ptr<KeyFrame> NewMotionPath::keyFrameAtIndex(unsigned int index) const
{
    if (index >= m_key_frames.size())
        throw std::out_of_range("NewMotionPath::keyFrameAtIndex: index past the last key frame");
    return m_key_frames[index];
}

std::shared_ptr<KeyFrame> NewMotionPath::firstKeyFrame() const
{
    return m_key_frames.empty() ? nullptr : m_key_frames.front();
}

std::shared_ptr<KeyFrame> NewMotionPath::lastKeyFrame() const
{
    return m_key_frames.empty() ? nullptr : m_key_frames.back();
}

unsigned int NewMotionPath::indexOfKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    // Compares pointers, not attributes: an equal copy of a key frame is not found.
    const auto found = std::find(m_key_frames.begin(), m_key_frames.end(), keyFrame);
    return found == m_key_frames.end() ? NOT_FOUND : static_cast<unsigned int>(found - m_key_frames.begin());
}

std::shared_ptr<KeyFrame> NewMotionPath::keyFrameAfter(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    const unsigned int index = indexOfKeyFrame(keyFrame);
    // NOT_FOUND is tested first so that the marker is never used in the index arithmetic.
    return index == NOT_FOUND || index + 1 >= m_key_frames.size() ? nullptr : m_key_frames[index + 1];
}

std::shared_ptr<KeyFrame> NewMotionPath::keyFrameBefore(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    const unsigned int index = indexOfKeyFrame(keyFrame);
    return index == NOT_FOUND || index == 0 ? nullptr : m_key_frames[index - 1];
}

bool NewMotionPath::actsAsMotionEndpoint(unsigned int index) const
{
    if (index >= m_key_frames.size())
        return false;
    // The first and last key frames act as endpoints whatever their own flag says. In a list of
    // three only the middle one's flag has an effect, and adding or removing at either end can
    // change the role of a neighbour.
    return index == 0 || index + 1 == m_key_frames.size() || m_key_frames[index]->isMotionEndpoint();
}

void NewMotionPath::addKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame)
{
    insertKeyFrameAtIndex(keyFrame, keyFrameCount());
}

void NewMotionPath::insertKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, const std::shared_ptr<KeyFrame>& before)
{
    // A null or unknown `before` means the key frame goes to the end.
    const unsigned int index = before ? indexOfKeyFrame(before) : NOT_FOUND;
    insertKeyFrameAtIndex(keyFrame, index == NOT_FOUND ? keyFrameCount() : index);
}

void NewMotionPath::insertKeyFrameAtIndex(const std::shared_ptr<KeyFrame>& keyFrame, unsigned int index)
{
    insertObjectAtIndex(keyFrame, index, KeyFramesKey);
}

// With keepTiming the time of a removed endpoint is handed to a neighbour first, so the path's
// total stays the same. A key frame that does not act as an endpoint has no time of its own to
// hand over. The hand-over uses the observed setters, so observers and the clip container hear the
// steps in between.
void NewMotionPath::removeKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, bool keepTiming)
{
    // The last remaining key frame cannot be removed this way, which also guarantees the neighbour
    // used below.
    DoThrowCheck(keyFrameCount() > 1);
    const unsigned int index = indexOfKeyFrame(keyFrame);
    DoThrowCheck(index != NOT_FOUND);
    if (keepTiming && actsAsMotionEndpoint(index)) {
        if (index == 0) {
            const auto next = m_key_frames[1];
            if (actsAsMotionEndpoint(1)) {
                // The next endpoint waits through the removed time: holds of 1 and 2 with a motion
                // of 3 between them become one hold of 6.
                next->setHoldDuration(next->holdDuration() + keyFrame->holdDuration() + keyFrame->motionDuration());
            } else {
                // The next key frame now starts the motion, so it takes over the removed one's
                // hold, motion and eases in full.
                next->setIsMotionEndpoint(true);
                next->setHoldDuration(keyFrame->holdDuration());
                next->setMotionDuration(keyFrame->motionDuration());
                next->setEaseInEnabled(keyFrame->easeInEnabled());
                next->setEaseIn(keyFrame->easeIn());
                next->setEaseOutEnabled(keyFrame->easeOutEnabled());
                next->setEaseOut(keyFrame->easeOut());
            }
        } else if (index + 1 == keyFrameCount()) {
            const auto previous = m_key_frames[index - 1];
            if (actsAsMotionEndpoint(index - 1)) {
                // The previous key frame's motion no longer counts once it is the last.
                previous->setHoldDuration(previous->holdDuration() + previous->motionDuration()
                                          + keyFrame->holdDuration());
            } else {
                // The earlier endpoint's motion now ends at this key frame, which takes over the
                // closing hold.
                previous->setIsMotionEndpoint(true);
                previous->setHoldDuration(keyFrame->holdDuration());
            }
        } else {
            // The endpoint before it absorbs the time: a motion of 5 followed by a removed hold of
            // 1 and motion of 4 becomes a motion of 10. The walk back ends at index 0 at the
            // latest, since the first key frame acts as an endpoint.
            unsigned int previous = index - 1;
            while (!actsAsMotionEndpoint(previous))
                --previous;
            const auto endpoint = m_key_frames[previous];
            endpoint->setMotionDuration(endpoint->motionDuration() + keyFrame->holdDuration()
                                        + keyFrame->motionDuration());
        }
    }
    // The index is looked up afresh, because the setters above have notified observers in the
    // meantime.
    removeObjectAtIndex(indexOfKeyFrame(keyFrame), KeyFramesKey);
}

MediaTime NewMotionPath::totalDuration() const
{
    if (!m_total_duration_valid) {
        // Only endpoints count, and the last one adds its hold but not its motion. Two endpoints
        // with holds 1 and 2 and motions of 5 each give 1 + 5 + 2 = 8. The sum is kept in double
        // and rounded to float once.
        double total = 0;
        for (unsigned int index = 0; index < keyFrameCount(); ++index) {
            if (!actsAsMotionEndpoint(index))
                continue;
            total += m_key_frames[index]->holdDuration().seconds();
            if (index + 1 < keyFrameCount())
                total += m_key_frames[index]->motionDuration().seconds();
        }
        m_total_duration = MediaTime(static_cast<float>(total));
        m_total_duration_valid = true;
    }
    return m_total_duration;
}

void NewMotionPath::dropCaches() const
{
    // Clears the flag only; the next totalDuration call computes the value again. The Path objects
    // remembered in m_paths are not affected.
    m_total_duration_valid = false;
}

void NewMotionPath::reportDurationChange(const MediaTime& oldTotal)
{
    // Must come before totalDuration below, or the cached old total would be reported as the new
    // one. Call this after the list or the key frame has changed, with the total read beforehand.
    dropCaches();
    if (const auto container = clipContainer())
        container->containedClipDurationChanged(shared_from_this(), oldTotal, totalDuration());
}

void NewMotionPath::keyFrameTimingChanged(MediaTime oldTotal)
{
    reportDurationChange(oldTotal);
}

MediaTime NewMotionPath::durationToKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    const unsigned int target = indexOfKeyFrame(keyFrame);
    // Zero is returned for an unknown key frame and for one that does not act as an endpoint, as
    // well as for the first one.
    if (target == NOT_FOUND || !actsAsMotionEndpoint(target))
        return MEDIA_TIME_ZERO;
    double total = 0;
    // The target's own hold is left out, so the result is the moment the path arrives there: after
    // a first endpoint with hold 1 and motion 5 the second is reached at 6. No index before the
    // target is the last, so each motion counts.
    for (unsigned int index = 0; index < target; ++index) {
        if (actsAsMotionEndpoint(index))
            total +=
                double(m_key_frames[index]->holdDuration().seconds()) + m_key_frames[index]->motionDuration().seconds();
    }
    return MediaTime(static_cast<float>(total));
}

std::vector<std::shared_ptr<KeyFrame>> NewMotionPath::keyFrameGroup(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    const unsigned int start = indexOfKeyFrame(keyFrame);
    if (start == NOT_FOUND)
        return {};
    std::vector<std::shared_ptr<KeyFrame>> group;
    // The last key frame starts no motion, so its group is the motion that leads to it. For
    // endpoints A and C with b between them, A and C both give A, b, C, while b gives b, C. A
    // single key frame is its own group.
    if (start + 1 == keyFrameCount()) {
        unsigned int first = start;
        while (first > 0) {
            --first;
            if (actsAsMotionEndpoint(first))
                break;
        }
        group.assign(m_key_frames.begin() + first, m_key_frames.end());
        return group;
    }
    group.push_back(keyFrame);
    for (unsigned int index = start + 1; index < keyFrameCount(); ++index) {
        group.push_back(m_key_frames[index]);
        if (actsAsMotionEndpoint(index))
            break;
    }
    return group;
}

// Path objects are remembered weakly by their start key frame, so repeated calls return the same
// object as long as someone holds it. Expired entries are dropped on the way.
std::vector<std::shared_ptr<Path>> NewMotionPath::paths() const
{
    std::vector<std::shared_ptr<Path>> result;
    std::vector<std::weak_ptr<Path>> live;
    for (const auto& weak : m_paths) {
        if (!weak.expired())
            live.push_back(weak);
    }
    const auto motionPath = std::const_pointer_cast<NewMotionPath>(self());
    for (unsigned int index = 0; index < keyFrameCount(); ++index) {
        // The last key frame starts no path unless it is the only one. Three key frames with a
        // middle endpoint give two paths, otherwise one.
        const bool isStart = actsAsMotionEndpoint(index) && (index + 1 < keyFrameCount() || keyFrameCount() == 1);
        if (!isStart)
            continue;
        const auto& start = m_key_frames[index];
        std::shared_ptr<Path> path;
        for (const auto& weak : live) {
            const auto cached = weak.lock();
            if (cached && cached->startKeyFrame == start) {
                path = cached;
                break;
            }
        }
        if (!path) {
            path = std::make_shared<Path>(motionPath, start);
            // The entry is weak; the result vector is what keeps the new path alive until the
            // caller has it.
            live.push_back(path);
        }
        result.push_back(path);
    }
    m_paths = std::move(live);
    return result;
}

std::list<std::shared_ptr<Segment>> NewMotionPath::segments() const
{
    const auto all = paths();
    return {all.begin(), all.end()};
}

std::shared_ptr<Segment> NewMotionPath::firstSegment() const
{
    const auto all = paths();
    return all.empty() ? nullptr : all.front();
}

void NewMotionPath::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = totalDuration();
    second = first;
}

Graphics::Color NewMotionPath::colorForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    using Graphics::Color;
    static const Color palette[] = {Color::green(),  Color::red(),   Color::cyan(),   Color::magenta(),
                                    Color::yellow(), Color::brown(), Color::purple(), Color::gray()};
    // The colours repeat after eight key frames: index 9 gets red, the same as index 1.
    return palette[indexOfKeyFrame(keyFrame) % 8];
}

std::shared_ptr<NewClip> NewMotionPath::copy(bool keepIdentity) const
{
    // The copy must have a shared_ptr owner before copyFrom runs, since copyFrom calls self().
    auto path = std::make_shared<NewMotionPath>();
    path->copyFrom(shared_from_this(), keepIdentity);
    return path;
}

void NewMotionPath::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClip::copyFrom(other, keepIdentity);
    const auto source = std::dynamic_pointer_cast<const NewMotionPath>(other);
    // Another kind of clip fails here, after the base class has already taken its part.
    DoThrowCheck(source != NULL);
    m_aspect_ratio = source->m_aspect_ratio;
    m_aspect_ratio_behavior = source->m_aspect_ratio_behavior;
    const auto path = self();
    for (const auto& keyFrame : source->m_key_frames) {
        // Key frames are copied, not shared, as each can belong to only one live path. The copy
        // starts without a container, so the owner check on the next line passes.
        const auto copy = std::make_shared<KeyFrame>(std::const_pointer_cast<const KeyFrame>(keyFrame));
        copy->setKeyFrameContainer(path);
        m_key_frames.push_back(copy);
    }
    // The list was filled without insertObjectAtIndex, so a total computed earlier would no longer
    // fit.
    dropCaches();
    copyImageSourceFrom(*source, keepIdentity);
}

std::list<String> NewMotionPath::allAttributeKeys() const
{
    auto keys = NewClip::allAttributeKeys();
    keys.push_back(AspectRatioKey);
    keys.push_back(AspectRatioBehaviorKey);
    return keys;
}

std::list<String> NewMotionPath::toOneKeys() const
{
    auto keys = NewClip::toOneKeys();
    keys.push_back(ImageSourceKey);
    return keys;
}

std::list<String> NewMotionPath::toManyKeys() const
{
    auto keys = NewClip::toManyKeys();
    keys.push_back(KeyFramesKey);
    return keys;
}

// Covers plain attributes only; key frames are reached by index through the object methods below.
boost::any NewMotionPath::valueForKey(const String& key)
{
    if (key == AspectRatioKey)
        return m_aspect_ratio;
    if (key == AspectRatioBehaviorKey)
        return m_aspect_ratio_behavior;
    return NewClip::valueForKey(key);
}

void NewMotionPath::setValueForKey(const boost::any& value, const String& key)
{
    // Both attributes go through their setters instead of being written to the members here.
    if (key == AspectRatioKey)
        setAspectRatio(Foundation::loose_real_cast<float>(value));
    else if (key == AspectRatioBehaviorKey)
        setAspectRatioBehavior(Foundation::loose_int_cast<int>(value));
    else
        NewClip::setValueForKey(value, key);
}

unsigned int NewMotionPath::countOfObjects(const String& key)
{
    if (key == KeyFramesKey)
        return keyFrameCount();
    return NewClip::countOfObjects(key);
}

std::shared_ptr<Observable> NewMotionPath::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    if (key == KeyFramesKey) {
        DoThrowCheck(index < m_key_frames.size());
        return m_key_frames[index];
    }
    return NewClip::objectInObjectsAtIndex(index, key);
}

void NewMotionPath::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index,
                                        const String& key)
{
    if (key != KeyFramesKey) {
        NewClip::insertObjectAtIndex(object, index, key);
        return;
    }
    const auto keyFrame = std::dynamic_pointer_cast<KeyFrame>(object);
    DoThrowCheck(keyFrame != NULL);
    // An index equal to the size is allowed and appends.
    DoThrowCheck(index <= m_key_frames.size());
    // The owner check comes first: a key frame of another live path is never listed here.
    keyFrame->setKeyFrameContainer(self());
    willInsertObjectForKey(KeyFramesKey, index);
    // Read before the insertion. The new key frame can also bring in time that did not count
    // before: a flagged endpoint that was last now adds its motion.
    const MediaTime oldTotal = totalDuration();
    m_key_frames.insert(m_key_frames.begin() + index, keyFrame);
    // Reported before the closing announcement, so observers of that one find the new total in
    // place.
    reportDurationChange(oldTotal);
    didInsertObjectForKey(KeyFramesKey, index, keyFrame);
}

void NewMotionPath::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key != KeyFramesKey) {
        NewClip::removeObjectAtIndex(index, key);
        return;
    }
    DoThrowCheck(index < m_key_frames.size());
    // This strong pointer keeps the key frame alive after the erase, for the calls that follow.
    const auto keyFrame = m_key_frames[index];
    willRemoveObjectForKey(KeyFramesKey, index, keyFrame);
    const MediaTime oldTotal = totalDuration();
    m_key_frames.erase(m_key_frames.begin() + index);
    // Frees the key frame for another path; without this the owner check would refuse it while
    // this path lives.
    keyFrame->setKeyFrameContainer(nullptr);
    reportDurationChange(oldTotal);
    didRemoveObjectForKey(KeyFramesKey, index, keyFrame);
}

std::shared_ptr<Foundation::ObjectSpecifier> NewMotionPath::objectSpecifierForKeyFrame(const KeyFrame& keyFrame) const
{
    // Searches by address because the caller passes a reference, not a shared pointer.
    const auto found =
        std::find_if(m_key_frames.begin(), m_key_frames.end(),
                     [&](const std::shared_ptr<KeyFrame>& candidate) { return candidate.get() == &keyFrame; });
    // A path outside any clip container gives no specifier, even for its own key frames.
    if (found == m_key_frames.end() || !clipContainer())
        return nullptr;
    const auto pathSpecifier = objectSpecifier();
    if (!pathSpecifier)
        return nullptr;
    return std::make_shared<Foundation::IndexSpecifier>(pathSpecifier, KeyFramesKey,
                                                        static_cast<unsigned int>(found - m_key_frames.begin()));
}

std::shared_ptr<NewMotionPath> motionPathOf(const std::shared_ptr<KeyFrame>& keyFrame)
{
    // Gives null for a null key frame, for one without a live container and for a container that
    // is not a NewMotionPath.
    return keyFrame ? std::dynamic_pointer_cast<NewMotionPath>(keyFrame->keyFrameContainer()) : nullptr;
}

} // namespace Orbel::MotionFramework
