#pragma once
// A document of what the window makes, built through the document model: photos with two clip effects on
// the first (Monochrome and Pixelate), a video clip with AAC sound among them, a collage of two photos,
// chosen transitions between the clips, titles with in and out effects, and MP3 music trimmed, faded and
// split in two. The render tool's test renders a small one (smallMixedJob); the render benchmark's mixed
// job (referenceMixedJob) is a user's full document at 1080p.
// Thread contract: main thread (it builds a document); the built-in plug-ins must be registered.
#include <QString>

#include <memory>
#include <string>
#include <vector>

class DocumentModel;

namespace Kinemora::Benchmarks {

struct MixedJobTitle {
    QString text;
    // Seconds from the movie's start; below zero, the collage's start.
    float start = 0;
    std::wstring inEffect;
    std::wstring outEffect;
};

struct MixedJobOptions {
    // The photos: the first goes before the video clip, the rest after it.
    int photoCount = 4;
    int photoWidth = 320;
    int photoHeight = 240;
    // The benchmark's photos (fine detail, as a camera gives them) in place of a gradient with a square.
    bool detailedPhotos = false;
    int videoWidth = 160;
    int videoHeight = 120;
    float videoSeconds = 2;
    int movieWidth = 320;
    int movieHeight = 180;
    // The preferences a new document takes its timing from.
    float motionSeconds = 1;
    float holdSeconds = 0.25f;
    float transitionSeconds = 0.5f;
    float titleSeconds = 1.5f;
    float titleFadeSeconds = 0.5f;
    // The index in the sequence (the video clip is the second) of the first of the two clips grouped in a
    // collage.
    int collageClip = 2;
    // The transition after each sequence clip, in order, while there are some; the preference's dissolve
    // after the rest.
    std::vector<std::wstring> transitions;
    std::vector<MixedJobTitle> titles;
    // The music file's length, the part of it heard (in and out), its fades and where it is split.
    float musicFileSeconds = 7;
    float musicIn = 0.5f;
    float musicOut = 6.5f;
    float musicFadeIn = 1;
    float musicFadeOut = 6;
    float musicSplit = 3;
};

// The render tool test's document: four photos of 320 x 240 and a video clip, a cube into the video and a
// wipe out of it, three titles, 6.5 s of music, for a movie of 320 x 180.
MixedJobOptions smallMixedJob();
// The benchmark's: 12 photos of 3000 x 2000 and a 5 s video clip, cube, page curl, wipe, slide, push and
// dissolve twice each, titles with typewriter, scale and fade, music with fades, for 1920 x 1080.
MixedJobOptions referenceMixedJob();

// Writes the media into the folder (files already there are kept) and builds the document over them;
// null with the reason in error when a medium cannot be written or the document not built.
std::shared_ptr<DocumentModel> buildMixedDocument(const QString& folder, const MixedJobOptions& options,
                                                  QString* error);

} // namespace Kinemora::Benchmarks
