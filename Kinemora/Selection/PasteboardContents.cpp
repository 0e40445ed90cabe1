#include "Kinemora/Selection/PasteboardContents.h"

#include <exception>
#include <iostream>

#include <boost/make_shared.hpp>

#include "Kinemora/Selection/ClipDescriptor.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/PathDescriptor.h"
#include "Kinemora/Selection/TrackDescriptor.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace {

namespace Names = PasteboardArchiveNames;
using Orbel::Foundation::UnarchiverNode;
using Orbel::MotionFramework::NewClip;
using NodePtr = boost::shared_ptr<UnarchiverNode>;

void reportSkipped(const wchar_t* list, const char* reason)
{
    std::cerr << "Paste: an item of \"" << Orbel::Foundation::String(list) << "\" is skipped: " << reason << std::endl;
}

// Every child of the list, whatever its element name, read by `read`; an item it refuses (null) or that
// throws while it is read is skipped.
template <typename Item, typename Read>
std::vector<Item> readList(const NodePtr& root, const wchar_t* listName, Read read)
{
    std::vector<Item> items;
    if (!root->containsChild(listName))
        return items;
    const auto list = root->child(listName);
    if (!list)
        return items;
    for (const auto& child : list->children()) {
        try {
            if (auto item = read(child))
                items.push_back(std::move(item));
            else
                reportSkipped(listName, "it yields nothing that can be pasted");
        } catch (const std::exception& error) {
            reportSkipped(listName, error.what());
        }
    }
    return items;
}

// What a photo track can hold: a motion path needs a picture and a key frame; tracks, audio and object
// clips stand elsewhere.
bool isSequenceClip(const std::shared_ptr<NewClip>& clip)
{
    if (!clip || std::dynamic_pointer_cast<Orbel::MotionFramework::NewClipContainer>(clip)
        || std::dynamic_pointer_cast<Orbel::MotionFramework::NewAudioClip>(clip)
        || std::dynamic_pointer_cast<Orbel::MotionFramework::NewObjectClip>(clip))
        return false;
    const auto motionPath = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(clip);
    return !motionPath || (motionPath->imageSource() && motionPath->keyFrameCount() > 0);
}

// A photo track is a connected clip, an audio or object track a composited clip, each of its clip type.
bool isTrackClip(const std::shared_ptr<NewClip>& clip)
{
    const auto container = std::dynamic_pointer_cast<Orbel::MotionFramework::NewClipContainer>(clip);
    if (!container)
        return false;
    switch (container->clipType()) {
    case DocumentTrack::PhotoTrackType:
        return std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(clip) != nullptr;
    case DocumentTrack::AudioTrackType:
    case DocumentTrack::ObjectTrackType:
        return std::dynamic_pointer_cast<Orbel::MotionFramework::NewCompositedClip>(clip) != nullptr;
    default:
        return false;
    }
}

template <typename Descriptor>
boost::shared_ptr<Descriptor> descriptorOf(const NodePtr& node)
{
    const auto descriptor = boost::make_shared<Descriptor>();
    descriptor->unarchive(node);
    return descriptor;
}

} // namespace

PasteboardContents readPasteboardContents(const Orbel::Foundation::Data& data)
{
    PasteboardContents contents;
    const auto root = Orbel::Foundation::Unarchiver(data).root();
    if (!root)
        return contents;
    contents.keyFrames =
        readList<std::shared_ptr<Orbel::MotionFramework::KeyFrame>>(root, Names::KeyFrames, [](const NodePtr& node) {
            auto keyFrame = std::make_shared<Orbel::MotionFramework::KeyFrame>();
            keyFrame->unarchive(node);
            return keyFrame;
        });
    contents.sequenceClips = readList<std::shared_ptr<NewClip>>(root, Names::SequenceClips, [](const NodePtr& node) {
        auto clip = NewClip::unarchiveClip(node);
        return isSequenceClip(clip) ? clip : nullptr;
    });
    contents.paths = readList<boost::shared_ptr<PathDescriptor>>(root, Names::Paths, [](const NodePtr& node) {
        auto descriptor = descriptorOf<PathDescriptor>(node);
        return descriptor->m_key_frame && descriptor->m_image_source ? descriptor : nullptr;
    });
    const auto readClip = [](const NodePtr& node) {
        auto descriptor = descriptorOf<ClipDescriptor>(node);
        return descriptor->m_clip ? descriptor : nullptr;
    };
    contents.objectClips = readList<boost::shared_ptr<ClipDescriptor>>(root, Names::ObjectClips, readClip);
    contents.audioClips = readList<boost::shared_ptr<ClipDescriptor>>(root, Names::AudioClips, readClip);
    contents.tracks =
        readList<boost::shared_ptr<TrackDescriptor>>(root, Names::TrackDescriptions, [](const NodePtr& node) {
            auto descriptor = descriptorOf<TrackDescriptor>(node);
            return isTrackClip(descriptor->m_track) ? descriptor : nullptr;
        });
    return contents;
}
