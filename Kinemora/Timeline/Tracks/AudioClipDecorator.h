#pragma once
// Draws the sound clips of an audio track: a rounded gradient body, the waveform, the name and the volume
// envelope through the in, fade and out points, with the four handles on a selected clip.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/BasicClipDecorator.h"

class AudioDocumentTrack;

class AudioClipDecorator : public BasicClipDecorator {
public:
    explicit AudioClipDecorator(const boost::shared_ptr<AudioDocumentTrack>& track);

    // The clip must be a sound clip and the track an audio track (failed checks otherwise).
    void drawClip(QPainter& painter, const ClipPtr& clip, const Orbel::geometry::Rectangle& bounds, float scale,
                  bool selected, const boost::shared_ptr<DocumentTrack>& track,
                  const MediaTime& trackStartTime) override;
    // False for a clip that is no sound clip.
    bool isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const override;
};
