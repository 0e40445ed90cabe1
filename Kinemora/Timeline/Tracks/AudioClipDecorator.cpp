/*
 * Paints one audio clip on the timeline and tells whether it is selected. The clip's place is read
 * from the track's composited clip, and the track start, the scale and the band turn those seconds
 * into x positions. The parts are painted from back to front: body, waveform, name, envelope, then
 * handles. Here y grows upwards, so the origin of the band is its bottom edge.
 */
#include "Kinemora/Timeline/Tracks/AudioClipDecorator.h"

#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"
#include "UILibrary/Drawing/DrawingFunctions.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::Color;
using Orbel::MotionFramework::NewAudioClip;

namespace {

const char* const AudioDecoratorSource = "Kinemora/AudioTrackView";

// Takes channels from 0 to 255 and divides them as floats: 127 becomes about 0.498, where an
// integer division would give 0 for every value below 255.
Color rgba(int red, int green, int blue, int alpha)
{
    return Color(float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f, float(alpha) / 255.0f);
}

} // namespace

AudioClipDecorator::AudioClipDecorator(const boost::shared_ptr<AudioDocumentTrack>& track)
    : BasicClipDecorator(track)
{
}

void AudioClipDecorator::drawClip(QPainter& painter, const ClipPtr& clip, const Rectangle& bounds, float scale,
                                  bool selected, const boost::shared_ptr<DocumentTrack>& track,
                                  const MediaTime& trackStartTime)
{
    const auto audio_clip = std::dynamic_pointer_cast<NewAudioClip>(clip);
    // DoThrowIn fails when its condition is false. The cast gives null for another kind of clip
    // and for a null pointer, so both stop here, before audio_clip is used.
    DoThrowIn(AudioDecoratorSource, audio_clip != NULL);
    DoThrowIn(AudioDecoratorSource, track->isAudioTrack());
    const auto composited = track->audioTrack()->compositedClip();
    const float start = composited->startTimeForClip(clip).seconds();
    const float end = composited->endTimeForClip(clip).seconds();
    const float trackStart = trackStartTime.seconds();
    // With a clip from 2 to 5 s, a track start of 1 s, a scale of 50 and a band at x 10, x0 is (2
    // + 1) * 50 + 10 = 160 and x1 is 310.
    const float x0 = (start + trackStart) * scale + bounds.origin.x();
    const float x1 = (end + trackStart) * scale + bounds.origin.x();
    const Rectangle body(x0, bounds.origin.y(), x1 - x0, bounds.size.height);
    const float middle = body.origin.x() + body.size.width / 2;

    DrawGradientFilledRoundedRect(painter, body, 6, Point(middle, body.origin.y()),
                                  Point(middle, body.origin.y() + body.size.height),
                                  selected ? rgba(178, 76, 178, 127) : rgba(240, 240, 240, 153),
                                  selected ? rgba(203, 127, 203, 127) : rgba(170, 170, 170, 153));

    // One waveform column for each whole pixel of width. The clamp to 0 comes before the cast
    // because converting a negative float to an unsigned integer is undefined.
    const auto columns = std::uint32_t(std::max(0.0f, std::trunc(body.size.width)));
    const Orbel::Graphics::BezierPath waveform = audio_clip->waveformWithPixelLength(columns);
    painter.save();
    // Moves the path's zero line to the middle of the body and stretches only y, keeping 2 pixels
    // free at the top and bottom. In a 40 pixel body the zero line is 20 above the bottom and one
    // unit of path height becomes 36 * 0.9 * 0.5 = 16.2 pixels.
    painter.translate(body.origin.x(), body.origin.y() + 2 + (body.size.height - 4) / 2);
    painter.scale(1, (body.size.height - 4) * 0.9 * 0.5);
    QPen wavePen(QColor(128, 0, 128, selected ? 200 : 150));
    // A cosmetic pen ignores the painter's transform; otherwise the uneven scale above would
    // thicken the line in one direction.
    wavePen.setCosmetic(true);
    painter.setPen(wavePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(getQPainterPath(waveform));
    painter.restore();

    if (bounds.size.height > 12) {
        Orbel::Graphics::AttributedStringAttributes attributes;
        attributes.font = Orbel::Graphics::Font::systemFontOfSize(10);
        attributes.hasFont = true;
        QString name = Orbel::Foundation::getQString(audio_clip->name());
        Color color = selected ? Color::black() : rgba(160, 160, 164, 255);
        if (!audio_clip->isValidAudio()) {
            // This form of arg() fills both places in one pass, so a clip name that itself
            // contains %2 is left as it is.
            name = QStringLiteral("%1 (%2)").arg(name, QCoreApplication::translate("AudioTrackView", "N/A"));
            color = Color::red();
        }
        attributes.color = color;
        attributes.hasColor = true;
        const Orbel::Graphics::AttributedString text(Orbel::Foundation::makeString(name), attributes);
        const Orbel::geometry::Size size = text.size();
        DrawAttributedString(painter, text,
                             Point(middle - size.width / 2, body.origin.y() + body.size.height / 2 - size.height / 2));
    }

    // Maps a time counted from the clip's own start, as the in and out times are, to x.
    auto xOf = [&](float clipTime) { return (start + clipTime + trackStart) * scale + bounds.origin.x(); };
    const float low = body.origin.y() + 6;
    const float high = body.origin.y() + body.size.height - 3;
    const float in = audio_clip->inTime().seconds();
    const float out = audio_clip->outTime().seconds();
    const Point inPoint(xOf(in), low);
    const Point fadeInEnd(xOf(in + audio_clip->fadeInTime().seconds()), high);
    const Point fadeOutStart(xOf(out - audio_clip->fadeOutTime().seconds()), high);
    const Point outPoint(xOf(out), low);
    // The line runs low from the clip's start to the in point, climbs to full height over the fade
    // in, falls over the fade out and runs low to the end. For the clip above with in 0.5, out 2.5
    // and fades of 0.5 s, the corners lie at x 160, 185, 210, 260, 285 and 310.
    QPainterPath envelope(QPointF(x0, low));
    for (const Point& point : {inPoint, fadeInEnd, fadeOutStart, outPoint})
        envelope.lineTo(point.x(), point.y());
    envelope.lineTo(x1, low);
    painter.save();
    painter.setPen(QPen(getQColor(Color::purple()), selected ? 2.0 : 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(envelope);
    painter.restore();
    if (selected)
        for (const Point& point : {inPoint, fadeInEnd, fadeOutStart, outPoint})
            DrawPathMarker(painter, point, Color::purple(), true);
}

bool AudioClipDecorator::isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const
{
    const auto audio = std::dynamic_pointer_cast<NewAudioClip>(clip);
    return audio && selection->selectionContainsAudioClip(audio);
}
