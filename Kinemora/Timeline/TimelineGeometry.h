#pragma once
// The timeline's horizontal geometry: x = time x scale + the left margin, the margins around the movie,
// and the zoom in [0, 1] that picks a scale between the whole movie and two seconds in the view.
// Values only; safe on any thread.

// Pixels left of time 0, after the end of the movie, and the width of the track ruler column.
extern const float TIMELINE_MARGIN_LEFT;
extern const float TIMELINE_MARGIN_RIGHT;
extern const float TIMELINE_TRACK_RULER_WIDTH;

// The scale (pixels per second) of the zoom for a view of the width showing a movie of the duration:
// zoom 0 fills the width with the whole movie, zoom 1 with two seconds (an eighth of a movie shorter than
// 16 s). 0 when the width or the duration is not positive. Never above maximumTimelineScale.
float timelineScaleForZoom(double viewWidth, double duration, double zoom);

// The inverse of timelineScaleForZoom: the scale is clamped into the zoom's range first. The zoom is left
// as it was when the width or the duration is not positive.
void convertScaleToZoomWithViewWidth(double viewWidth, double duration, double scale, float& zoom);

// The largest scale at which the timeline of a movie of the duration stays a valid widget width.
float maximumTimelineScale(double duration);
