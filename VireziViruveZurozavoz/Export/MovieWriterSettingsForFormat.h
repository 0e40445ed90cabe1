#pragma once
// What an AV movie format asks of the movie file writer: the video codec by its identifier (anything
// unknown is H.264), size, timing, and data rate and key frames where set; the sound from its audio
// format (AAC at the format's bytes per second times 8, else linear PCM at its depth).
// Thread contract: a pure function of the format; main thread only, as the format.
#include "Platform/Media/MovieWriterSettings.h"

namespace Orbel::Rendering {

class AVMovieFormat;

Kinemora::Platform::MovieVideoSettings movieVideoSettings(const AVMovieFormat& format);
// A format without an audio format has the default one's sound.
Kinemora::Platform::MovieAudioSettings movieAudioSettings(const AVMovieFormat& format);

} // namespace Orbel::Rendering
