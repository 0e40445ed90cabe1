/*
 * Turns track clips into typed wrappers and decides when two wrappers mean the same track. The
 * kind is read from the clip's type number at each question, not stored, and the factory and the
 * conversions build a new wrapper around the same clip. Equality compares those clips, and the
 * hash is kept in step with it.
 */
#include "Kinemora/Tracks/DocumentTrack.h"

#include <boost/make_shared.hpp>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "OrbelFoundation/Exception.h"

using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewClipContainer;
using Orbel::MotionFramework::NewCompositedClip;

DocumentTrack::DocumentTrack(std::shared_ptr<NewClip> trackClip)
    : m_track_clip(std::move(trackClip))
{
}

DocumentTrack::~DocumentTrack() = default;

boost::shared_ptr<DocumentTrack> DocumentTrack::createFromTrackClip(const std::shared_ptr<NewClip>& trackClip)
{
    const auto container = std::dynamic_pointer_cast<NewClipContainer>(trackClip);
    // A null clip, or one that is no container, becomes 0 here and reaches the default branch.
    // Photo clips are passed on uncast; for the other two kinds a failed cast passes null, which
    // the wrapper's constructor check rejects.
    switch (container ? container->clipType() : 0) {
    case PhotoTrackType:
        return boost::make_shared<PhotoDocumentTrack>(trackClip);
    case ObjectTrackType:
        return boost::make_shared<ObjectDocumentTrack>(std::dynamic_pointer_cast<NewCompositedClip>(trackClip));
    case AudioTrackType:
        return boost::make_shared<AudioDocumentTrack>(std::dynamic_pointer_cast<NewCompositedClip>(trackClip));
    default:
        DoThrowCheck(0);
        return nullptr;
    }
}

std::shared_ptr<NewClipContainer> DocumentTrack::clipContainer() const
{
    return std::dynamic_pointer_cast<NewClipContainer>(m_track_clip);
}

int DocumentTrack::clipType() const
{
    const auto container = clipContainer();
    return container ? container->clipType() : 0;
}

bool DocumentTrack::isPhotoTrack() const
{
    return clipType() == PhotoTrackType;
}

bool DocumentTrack::isAudioTrack() const
{
    return clipType() == AudioTrackType;
}

bool DocumentTrack::isObjectTrack() const
{
    return clipType() == ObjectTrackType;
}

boost::shared_ptr<PhotoDocumentTrack> DocumentTrack::photoTrack() const
{
    if (!isPhotoTrack())
        return nullptr;
    return boost::make_shared<PhotoDocumentTrack>(m_track_clip);
}

boost::shared_ptr<AudioDocumentTrack> DocumentTrack::audioTrack() const
{
    const auto composited = std::dynamic_pointer_cast<NewCompositedClip>(clipContainer());
    // Testing the cast as well as the type returns null for a clip that has the audio number but
    // another class, before the constructor's check could fail.
    if (!isAudioTrack() || !composited)
        return nullptr;
    return boost::make_shared<AudioDocumentTrack>(composited);
}

boost::shared_ptr<ObjectDocumentTrack> DocumentTrack::objectTrack() const
{
    const auto composited = std::dynamic_pointer_cast<NewCompositedClip>(clipContainer());
    if (!isObjectTrack() || !composited)
        return nullptr;
    return boost::make_shared<ObjectDocumentTrack>(composited);
}

bool operator==(const boost::shared_ptr<DocumentTrack>& a, const boost::shared_ptr<DocumentTrack>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->m_track_clip == b->m_track_clip;
}

bool operator!=(const boost::shared_ptr<DocumentTrack>& a, const boost::shared_ptr<DocumentTrack>& b)
{
    return !(a == b);
}

std::size_t hash_value(const boost::shared_ptr<DocumentTrack>&)
{
    // Two wrappers of one track have different addresses, so hashing the address would part equal
    // keys. With one value for all, ten tracks share a bucket and a lookup may compare up to ten
    // keys.
    return 1;
}
