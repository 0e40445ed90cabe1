/*
 * Builds a track from the inside out: two key frames make a photo's motion path, connectors join
 * photos into groups, and further connectors join the groups in the track's own clip. A connector
 * holds a clip together with the transition that leads out of it, so the last one in any row has
 * none. The track is validated once, after everything is in place. The functions are inline so
 * that several benchmark sources can include them, and the using declarations at the end offer the
 * main names directly in Kinemora::Benchmarks.
 */
#pragma once
// Photo tracks for the benchmarks: photos of 4 s (hold 1, travel 2, hold 1) over files that need not exist,
// in groups of five joined by 1 s transitions.
#include <QString>

#include <algorithm>
#include <memory>

#include <boost/make_shared.hpp>

#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

namespace Kinemora::Benchmarks {
namespace PhotoTracks {

using namespace Orbel::MotionFramework;

inline constexpr float AspectRatio = 16.0f / 9.0f;
// The track benchmarks derive the layout count they expect from this, so their checks follow a
// change here.
inline constexpr unsigned int GroupSize = 5;

// The frame's rectangle is AspectRatio wide and 1 high, the same shape as the 1600 x 900 size
// given to each photo.
inline std::shared_ptr<Orbel::MotionFramework::KeyFrame> endpoint(float hold, float motion)
{
    return std::make_shared<KeyFrame>(true, MediaTime(hold), MediaTime(motion), false, 0.2f, false, 0.8f,
                                      Orbel::geometry::Rectangle(0, 0, AspectRatio, 1), true, Orbel::geometry::Point(),
                                      Orbel::geometry::Point(), true, 0.0f);
}

// A photo of 4 s (hold 1, travel 2, hold 1) over a file that need not exist.
inline std::shared_ptr<Orbel::MotionFramework::NewClip> photo(unsigned int number)
{
    auto entry = std::make_shared<ImageSetEntry>();
    const QString path = QStringLiteral("/photos/%1.jpg").arg(number);
    entry->initialize(
        std::make_shared<MediaReference>(Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str()),
                                         MediaReference::MEDIA_ROLE_IMAGE),
        ImageSetEntry::ROTATE_0, Orbel::Foundation::Data(), Orbel::geometry::Size(1600, 900));
    // The second key frame has no motion, as nothing follows it: 1 + 2 and 1 + 0 make the 4 s. The
    // sequenceClipSeries benchmark counts on this length and on the 1 s transitions, so they must
    // change together.
    return NewMotionPath::newMotionPath({endpoint(1, 2), endpoint(1, 0)}, entry, AspectRatio);
}

inline boost::shared_ptr<PhotoDocumentTrack> trackOf(unsigned int photos)
{
    const auto photoTrack = PhotoDocumentTrack::createPhotoTrack(AspectRatio);
    const auto trackClip = std::dynamic_pointer_cast<NewConnectedClip>(photoTrack->clipContainer());
    for (unsigned int first = 0; first < photos; first += GroupSize) {
        const auto group = std::make_shared<NewConnectedClip>(AspectRatio);
        group->setClipType(1);
        // Cuts the last group short when the photos run out: 7 photos make groups of 0 to 4 and 5
        // to 6. Zero photos make no group at all.
        const unsigned int end = std::min(photos, first + GroupSize);
        for (unsigned int number = first; number < end; ++number) {
            const auto inner = std::make_shared<ClipConnector>();
            inner->initialize(photo(number), number + 1 < end ? std::make_shared<Transition>(MediaTime(1)) : nullptr);
            group->insertClipConnector(inner, group->clipCount());
        }
        const auto outer = std::make_shared<ClipConnector>();
        // The group's last photo has no transition of its own; the one to the next group belongs
        // to the group's connector.
        outer->initialize(group, end < photos ? std::make_shared<Transition>(MediaTime(1)) : nullptr);
        trackClip->insertClipConnector(outer, trackClip->clipCount());
    }
    photoTrack->validate();
    return photoTrack;
}

} // namespace PhotoTracks

using PhotoTracks::AspectRatio;
using PhotoTracks::GroupSize;
using PhotoTracks::photo;
using PhotoTracks::trackOf;

} // namespace Kinemora::Benchmarks
