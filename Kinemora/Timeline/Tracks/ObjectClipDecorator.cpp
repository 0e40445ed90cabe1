/*
 * Paints one title or graphic and gives it new timing when it is stretched. As in the audio
 * decorator, the clip's place comes from the track's composited clip and is turned into x by the
 * track start, the scale and the band. Start and duration live in different objects, the start in
 * the composition and the duration in the clip, so retiming has to change both in a fixed order.
 */
#include "Kinemora/Timeline/Tracks/ObjectClipDecorator.h"

#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"
#include "UILibrary/Drawing/DrawingFunctions.h"

#include <QPainter>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::Color;
using Orbel::MotionFramework::NewObjectClip;

namespace {

const char* const ObjectDecoratorSource = "Kinemora/ObjectTrackView";

// The colour at half its alpha.
Color halfAlpha(float red, float green, float blue)
{
    return Color(red, green, blue, 0.5f);
}

} // namespace

ObjectClipDecorator::ObjectClipDecorator(const boost::shared_ptr<ObjectDocumentTrack>& track)
    : BasicClipDecorator(track)
{
}

void ObjectClipDecorator::drawClip(QPainter& painter, const ClipPtr& clip, const Rectangle& bounds, float scale,
                                   bool selected, const boost::shared_ptr<DocumentTrack>& track,
                                   const MediaTime& trackStartTime)
{
    const auto object_clip = std::dynamic_pointer_cast<NewObjectClip>(clip);
    // Another kind of clip or a null pointer gives a null cast and fails here, before the name is
    // read.
    DoThrowIn(ObjectDecoratorSource, object_clip != NULL);
    DoThrowIn(ObjectDecoratorSource, track->isObjectTrack());
    const auto composited = track->objectTrack()->compositedClip();
    const float trackStart = trackStartTime.seconds();
    const float x0 = (composited->startTimeForClip(clip).seconds() + trackStart) * scale + bounds.origin.x();
    const float x1 = (composited->endTimeForClip(clip).seconds() + trackStart) * scale + bounds.origin.x();
    const Rectangle body(x0, bounds.origin.y(), x1 - x0, bounds.size.height);
    const float middle = body.origin.x() + body.size.width / 2;

    // Titles are object clips too, so the check above lets them through; this second cast only
    // picks the colours.
    const bool title = std::dynamic_pointer_cast<Orbel::MotionFramework::NewTitleClip>(clip) != nullptr;
    const float strong = selected ? 0.1f : 0.7f;
    const float soft = selected ? 0.4f : 0.7f;
    const float softAccent = selected ? 0.6f : 0.8f;
    // The accent channel is green for a title and blue otherwise, while the other two share one
    // weaker value. An unselected title runs from (0.7, 1, 0.7) at the bottom to (0.7, 0.8, 0.7)
    // at the top; a selected one runs from (0.1, 1, 0.1) to (0.4, 0.6, 0.4), which is the stronger
    // colour.
    const Color lower = title ? halfAlpha(strong, 1, strong) : halfAlpha(strong, strong, 1);
    const Color upper = title ? halfAlpha(soft, softAccent, soft) : halfAlpha(soft, soft, softAccent);
    DrawGradientFilledRoundedRect(painter, body, 6, Point(middle, body.origin.y()),
                                  Point(middle, body.origin.y() + body.size.height), lower, upper);

    if (bounds.size.height > 12) {
        Orbel::Graphics::AttributedStringAttributes attributes;
        attributes.font = Orbel::Graphics::Font::systemFontOfSize(10);
        attributes.hasFont = true;
        attributes.color = selected ? Color::black() : Color::gray();
        attributes.hasColor = true;
        // simplified() trims the name and turns each run of white space, line breaks included,
        // into one space, so a title typed over several lines is drawn as one.
        const QString name = Orbel::Foundation::getQString(object_clip->name()).simplified();
        DrawAttributedString(painter,
                             Orbel::Graphics::AttributedString(Orbel::Foundation::makeString(name), attributes), body);
    }
    if (selected) {
        const float y = body.origin.y() + body.size.height / 2;
        // The handles sit at half height, exactly on the clip's start and end.
        DrawPathMarker(painter, Point(x0, y), Color::black(), true);
        DrawPathMarker(painter, Point(x0 + body.size.width, y), Color::black(), true);
    }
}

void ObjectClipDecorator::setClip(const ClipPtr& clip, const MediaTime& startTime, const MediaTime& duration,
                                  const boost::shared_ptr<DocumentTrack>& track)
{
    const auto object_clip = std::dynamic_pointer_cast<NewObjectClip>(clip);
    DoThrowIn(ObjectDecoratorSource, object_clip != NULL);
    const auto composited = track->objectTrack()->compositedClip();
    // The start must be set before it is read back below, because the composition may place the
    // clip elsewhere than asked.
    composited->setStartTimeForClip(clip, startTime);
    // Measures the duration from the actual start so that the end stays put. Asked for start 3 and
    // duration 4, the clip should end at 7; if it was placed at 3.5, its duration becomes 3 + 4 -
    // 3.5 = 3.5 and it still ends at 7.
    object_clip->setDuration(startTime + duration - composited->startTimeForClip(clip));
}

bool ObjectClipDecorator::isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const
{
    const auto object = std::dynamic_pointer_cast<NewObjectClip>(clip);
    return object && selection->selectionContainsObjectClip(object);
}
