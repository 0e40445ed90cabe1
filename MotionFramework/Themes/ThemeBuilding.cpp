/*
 * Assembles the pieces of a movie's clip structure for a theme. Clips join a connected clip
 * through a new ClipConnector that carries the clip and, when there is one, its transition; photo
 * groups go in at a chosen index, other clips at the end. A blank slide is a motion path with a
 * single key frame over a generated colour image. A title passes from loosely typed properties
 * through text attributes and a character style to a title clip, which goes onto the object track
 * without a connector. Nothing is kept between calls.
 */
#include "MotionFramework/Themes/ThemeBuilding.h"

#include <QTextCursor>
#include <QTextDocument>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

const int DefaultTitleFontSize = 24;
const float TitleFadeSeconds = 1.0f;

// The theme's titles: warm white, slightly see-through, left aligned.
Graphics::AttributedStringAttributes titleAttributes(const Properties& properties)
{
    const int size = properties.containsPropertyForKey(TitleFontSizeKey)
        ? Foundation::loose_int_cast<int>(properties.propertyForKey(TitleFontSizeKey))
        : DefaultTitleFontSize;
    // Bold holds unless the key is present and false. The value must be exactly a bool, since
    // boost::any_cast throws even for an int of 0 or 1.
    const bool bold = !properties.containsPropertyForKey(TitleBoldKey)
        || boost::any_cast<bool>(properties.propertyForKey(TitleBoldKey));
    Graphics::AttributedStringAttributes attributes;
    attributes.font =
        bold ? Graphics::Font::boldSystemFontOfSize(float(size)) : Graphics::Font::systemFontOfSize(float(size));
    attributes.hasFont = true;
    attributes.color = Graphics::Color(1.0f, 0.93f, 0.81f, 0.9f);
    attributes.hasColor = true;
    attributes.alignment = Qt::AlignLeft;
    attributes.hasAlignment = true;
    return attributes;
}

} // namespace

std::shared_ptr<NewConnectedClip> insertPhotoGroupInTrack(const std::shared_ptr<NewConnectedClip>& track,
                                                          unsigned int index, float aspectRatio,
                                                          const std::shared_ptr<Transition>& transition)
{
    const auto group = std::make_shared<NewConnectedClip>(aspectRatio);
    group->setClipType(PhotoTrackRole);
    // The connector gets its clip and transition before it is inserted, so the track never holds a
    // half-filled one.
    const auto connector = std::make_shared<ClipConnector>();
    connector->setClip(group);
    if (transition)
        connector->setTransition(transition);
    track->insertClipConnector(connector, index);
    return group;
}

std::shared_ptr<NewMotionPath> createBlankMotionPath(const MediaTime& holdDuration, float aspectRatio,
                                                     const Graphics::Color& color)
{
    // The source, the path and the key frame's rectangle must all take the same ratio. At 1.5 the
    // rectangle is 1.5 wide and 1 high.
    const auto source = std::make_shared<BlankImageSource>(color, aspectRatio);
    const auto path = NewMotionPath::newMotionPath({}, source, aspectRatio);
    const auto keyFrame = std::make_shared<KeyFrame>(true, MEDIA_TIME_ZERO, MEDIA_TIME_ZERO, false, 0.0f, false, 0.0f,
                                                     geometry::Rectangle(0, 0, aspectRatio, 1), true,
                                                     geometry::Point(0, 0), geometry::Point(0, 0), true, 0.0f);
    path->addKeyFrame(keyFrame);
    // The key frame was made with zero times, so the hold set here is what gives the slide its
    // length.
    keyFrame->setHoldDuration(holdDuration);
    return path;
}

std::shared_ptr<ClipConnector> addClipConnector(const std::shared_ptr<NewConnectedClip>& connectedClip,
                                                const std::shared_ptr<NewClip>& clip,
                                                const std::shared_ptr<Transition>& transition)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->setClip(clip);
    if (transition)
        connector->setTransition(transition);
    // The count is read before the insertion and so is the index just past the last clip: 3 when
    // three clips are present, 0 when there are none.
    connectedClip->insertClipConnector(connector, connectedClip->clipCount());
    return connector;
}

void addTitleObject(const std::shared_ptr<NewCompositedClip>& objectTrack, float aspectRatio,
                    const Properties& titleProperties)
{
    // All four values are read before the test for empty text, so even a title that is then
    // dropped needs every one of these keys with a usable type. The two times go through a loose
    // cast, while text and location must be exactly a String and a Point.
    const auto text = boost::any_cast<String>(titleProperties.propertyForKey(TitleTextKey));
    const auto start = Foundation::loose_real_cast<float>(titleProperties.propertyForKey(TitleStartTimeKey));
    const auto duration = Foundation::loose_real_cast<float>(titleProperties.propertyForKey(TitleDurationKey));
    const auto location = boost::any_cast<geometry::Point>(titleProperties.propertyForKey(TitleLocationKey));
    if (text.isEmpty())
        return;

    const auto attributes = titleAttributes(titleProperties);
    const CharacterStyle style(Graphics::getQTextCharFormat(attributes), Graphics::getQTextBlockFormat(attributes));
    // The document lives only for this call and turns the plain text and its character format into
    // the title's attributed string. The cursor makes each line feed a new block, so a text of two
    // lines becomes two paragraphs.
    QTextDocument document;
    QTextCursor(&document).insertText(Foundation::getQString(text), style.textCharFormat());
    const auto title =
        std::make_shared<NewTitleClip>(Graphics::makeAttributedString(&document), location, MediaTime(duration),
                                       MediaTime(TitleFadeSeconds), MediaTime(TitleFadeSeconds));
    title->setAspectRatio(aspectRatio);
    // The title clip is given the text but not the style, so the style's shadow is read into these
    // variables and copied over one value at a time.
    bool shadowEnabled = false;
    float angle = 0;
    float distance = 0;
    float blur = 0;
    Graphics::Color shadowColor;
    style.titleShadowInfo(shadowEnabled, angle, distance, blur, shadowColor);
    title->setShadowEnabled(shadowEnabled);
    title->setShadowAngleRadians(angle);
    title->setShadowDistance(distance);
    title->setShadowBlur(blur);
    title->setShadowColor(shadowColor);

    // The title enters the track at time zero and is moved to its own start by the next call.
    objectTrack->addClip(title, geometry::Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    title->setObjectClipStartTime(MediaTime(start));
}

} // namespace Orbel::MotionFramework
