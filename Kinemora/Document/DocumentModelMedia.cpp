// Pointing a document's clips at other media files: one photo at another picture, one file at another
// everywhere, and the missing files at the files found in their place.
#include "Kinemora/Document/DocumentModel.h"

#include <algorithm>

#include "Imaging/Loading/ImageSourceProperties.h"
#include "Kinemora/Document/VideoClipReplacement.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/URL.h"

using Orbel::Foundation::URL;
using Orbel::MotionFramework::MediaReference;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::VideoClip;
using Orbel::MotionFramework::VideoSource;

namespace {

constexpr char MediaSource[] = "Kinemora/DocumentModel";

// The replacement of a missing local file; null when the file has none, is present or is no local file.
const URL* replacementOfMissingFile(const DocumentModel::ReplacedFiles& replacements, const URL& url, bool missing)
{
    if (!missing || !url.isLocalFileURL())
        return nullptr;
    const auto found = replacements.find(url);
    return found == replacements.end() ? nullptr : &found->second;
}

// Missing photos whose replacement is a readable picture take it.
void replaceMissingPhotos(DocumentModel& model, const DocumentModel::ReplacedFiles& replacements)
{
    for (const auto& track : model.allPhotoTracks()) {
        for (const DocumentModel::Clip& clip : track->sequenceClips()) {
            const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
            const auto* source = path ? path->imageSource().get() : nullptr;
            if (!source)
                continue;
            const URL* replacement = replacementOfMissingFile(replacements, source->URL(), !source->available());
            if (!replacement)
                continue;
            const Orbel::Foundation::String file = replacement->localFile();
            if (Orbel::Imaging::ImageSourceProperties(file).valid())
                model.changeMotionPath(path, URL::fromLocalFile(file));
        }
    }
}

// Missing videos whose replacement can be read become new clips of it in their place, cut and set alike.
void replaceMissingVideos(DocumentModel& model, const DocumentModel::ReplacedFiles& replacements)
{
    for (const auto& track : model.allPhotoTracks()) {
        for (const DocumentModel::Clip& clip : track->sequenceClips()) {
            const auto video = std::dynamic_pointer_cast<VideoClip>(clip);
            const std::shared_ptr<VideoSource> source = video ? video->videoSource() : nullptr;
            if (!source)
                continue;
            const URL* replacement = replacementOfMissingFile(replacements, source->URL(), !source->available());
            if (!replacement)
                continue;
            const auto found = VideoSource::makeFileVideoSourceWithURL(URL::fromLocalFile(replacement->localFile()));
            if (!found->available())
                continue;
            replaceVideoClipBySource(model, video, found, MediaSource);
        }
    }
}

// Missing or unreadable sound files take their replacement.
void replaceMissingAudio(DocumentModel& model, const DocumentModel::ReplacedFiles& replacements)
{
    for (const auto& track : model.allAudioTracks()) {
        for (const auto& clip : track->audioClips()) {
            const URL url = clip->URL();
            if (const URL* replacement = replacementOfMissingFile(replacements, url, !clip->isValidAudio()))
                clip->changeMediaFromURL(url, *replacement);
        }
    }
}

} // namespace

void DocumentModel::changeMotionPath(const std::shared_ptr<NewMotionPath>& path, const URL& url)
{
    inUndoGroup([&] {
        const Orbel::MotionFramework::ImageSource* const source = path->imageSource().get();
        DoThrowIn(MediaSource, source != NULL);
        const Orbel::geometry::Size oldSize = source->naturalSize();
        path->changeMediaFromURL(source->URL(), url);
        const Orbel::geometry::Size newSize = path->imageSource()->naturalSize();
        if (newSize.width != oldSize.width || newSize.height != oldSize.height)
            MotionPreset::presetForImport()->updateMotionPath(path);
    });
}

void DocumentModel::changeMediaFromURL(const URL& from, const URL& to)
{
    m_motion_model->compositedClip()->changeMediaFromURL(from, to);
}

void DocumentModel::updateMediaReferences(const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& references,
                                          const ReplacedFiles& replacements)
{
    if (!references || references->isEmpty())
        return;
    // Each kind step runs once, whatever the set's order (the order of its pointers), and all of them run
    // before the whole map: the map points a missing file's clips at the new file in place, which would
    // leave that kind step nothing to repair (a video not cut anew, a photo not framed anew).
    const auto all = references->vector();
    const auto hasRole = [&all](MediaReference::MediaRole role) {
        return std::any_of(all.begin(), all.end(),
                           [role](const auto& reference) { return reference->mediaRole() == role; });
    };
    inUndoGroup([&] {
        if (hasRole(MediaReference::MEDIA_ROLE_IMAGE))
            replaceMissingPhotos(*this, replacements);
        if (hasRole(MediaReference::MEDIA_ROLE_VIDEO))
            replaceMissingVideos(*this, replacements);
        if (hasRole(MediaReference::MEDIA_ROLE_AUDIO))
            replaceMissingAudio(*this, replacements);
        for (const auto& replacement : replacements)
            changeMediaFromURL(replacement.first, replacement.second);
    });
}
