#pragma once
// A video clip put in the place of another, cut and set as that one was: the way a missing video is
// pointed at a file found elsewhere.
// Thread contract: main thread only.
#include <memory>
#include <string_view>

class DocumentModel;

namespace Orbel::MotionFramework {
class VideoClip;
class VideoSource;
} // namespace Orbel::MotionFramework

// A new clip of the source, made with the old clip's aspect ratio and given its in time, out time, zoom
// and volume in that order (each through its setter, so within the new source's limits), takes the old
// clip's place and transition on its photo track. An old clip on no photo track fails the check
// "photo_track != NULL", named after checkSource, and nothing is replaced. No undo group of its own.
std::shared_ptr<Orbel::MotionFramework::VideoClip>
replaceVideoClipBySource(const DocumentModel& model, const std::shared_ptr<Orbel::MotionFramework::VideoClip>& old,
                         const std::shared_ptr<Orbel::MotionFramework::VideoSource>& source,
                         std::string_view checkSource);
