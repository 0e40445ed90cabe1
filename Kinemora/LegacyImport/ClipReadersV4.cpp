/*
 * Converts archived clips in two stages: the constructors decode fields by key, and the conversion
 * methods later build model objects from them. Conversion descends through the virtual clip(): a
 * connected or composited clip asks its connectors or compositors, which in turn ask the clips
 * they hold. A null clip is the sign for "no counterpart", and the containers act on it by
 * dropping that child. Most numbers stay in the readers as decoded and are repaired only when the
 * model object is made.
 */
#include "Kinemora/LegacyImport/ClipReadersV4.h"

#include "Kinemora/LegacyImport/KeyedReading.h"
#include "Kinemora/LegacyImport/LeftOutOfImport.h"
#include "Kinemora/LegacyImport/PlatformValueConverters.h"
#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <cmath>

namespace {

using Kinemora::Platform::KeyedUnarchiver;
namespace Repair = Orbel::MotionFramework::ReadValueRepair;
namespace MF = Orbel::MotionFramework;

// For values where a negative number is legitimate, such as coordinates and rotation: only NaN and
// infinity are replaced, by 0, and -90 stays -90.
float clipReaderFinite(double value)
{
    return std::isfinite(value) ? float(value) : 0.0f;
}

// The frame is narrowed to float before the repair, so the repair judges the values the model
// would hold.
Orbel::geometry::Rectangle clipReaderFrame(const QRectF& frame, const Orbel::geometry::Rectangle& fallback)
{
    return Repair::repairedFrame(
        Orbel::geometry::Rectangle(Orbel::geometry::Point(float(frame.x()), float(frame.y())),
                                   Orbel::geometry::Size(float(frame.width()), float(frame.height()))),
        fallback);
}

Orbel::geometry::Point clipReaderPoint(const QPointF& point)
{
    return Orbel::geometry::Point(clipReaderFinite(point.x()), clipReaderFinite(point.y()));
}

// Replaces only NaN and infinity. A finite value outside its proper range passes through unchanged
// and is left to the repair at conversion.
float clipReaderRepairedIfNotFinite(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

BaseClipV4::BaseClipV4(KeyedUnarchiver& coder)
    : m_clip_attributes(decodeKeyedAs<Kinemora::Platform::KeyedDictionary>(coder, "clipAttributes"))
{
    // A missing dictionary, or an entry of another type, becomes an empty one, so clipAttributes()
    // is never null.
    if (!m_clip_attributes)
        m_clip_attributes = std::make_shared<Kinemora::Platform::KeyedDictionary>();
}

// Subclasses with a counterpart override this. The null travels through the connector or
// compositor to the enclosing clip, which tests for it.
std::shared_ptr<Orbel::MotionFramework::NewClip> BaseClipV4::clip() const
{
    return nullptr;
}

ClipConnectorV4::ClipConnectorV4(KeyedUnarchiver& coder)
    : m_clip(decodeKeyedAs<BaseClipV4>(coder, "clip"))
    , m_transition(decodeKeyedAs<TransitionV4>(coder, "transition"))
{
}

// A connector is returned even when its clip converted to null, so the caller must look at
// connector->clip() before using it. A missing transition is passed on as null.
std::shared_ptr<Orbel::MotionFramework::ClipConnector> ClipConnectorV4::clipConnector() const
{
    auto connector = std::make_shared<Orbel::MotionFramework::ClipConnector>();
    connector->initialize(m_clip ? m_clip->clip() : nullptr, m_transition ? m_transition->transition() : nullptr);
    return connector;
}

ConnectedClipV4::ConnectedClipV4(KeyedUnarchiver& coder)
    : BaseClipV4(coder)
    , m_clip_connectors(decodeKeyedArrayOf<ClipConnectorV4>(coder, "clipConnectors"))
    , m_aspect_ratio(coder.decodeFloatForKey("aspectRatio"))
    , m_clip_type(coder.decodeIntForKey("clipType"))
{
}

std::shared_ptr<Orbel::MotionFramework::NewClip> ConnectedClipV4::clip() const
{
    auto connected =
        std::make_shared<Orbel::MotionFramework::NewConnectedClip>(Repair::repairedProportion(m_aspect_ratio, 1.0f));
    std::vector<std::shared_ptr<Orbel::MotionFramework::ClipConnector>> connectors;
    // Whether a clip has a counterpart is known only after converting it, so the connector is
    // built first and then kept or dropped. A dropped connector takes its transition with it, and
    // the others keep their order. A nested connected or composited clip never converts to null,
    // so it stays even if all its own children were dropped.
    for (const auto& reader : m_clip_connectors) {
        auto connector = reader->clipConnector();
        if (connector->clip())
            connectors.push_back(connector);
        else
            noteUnknownOldClipLeftOut("track");
    }
    connected->setClipConnectors(connectors);
    // The archive holds a signed number and the model an unsigned one. The cast keeps the bits, so
    // a negative type would turn into a large positive one.
    connected->setClipType(static_cast<unsigned int>(m_clip_type));
    return connected;
}

ClipCompositorV4::ClipCompositorV4(KeyedUnarchiver& coder)
    : m_clip(decodeKeyedAs<BaseClipV4>(coder, "clip"))
    , m_start_time(coder.decodeFloatForKey("startTime"))
    , m_frame(coder.decodeRectForKey("frame"))
{
}

// As with the connector, the result can hold a null clip, which compositedClip() filters out. An
// empty rectangle is the fallback handed to the frame's repair.
std::shared_ptr<Orbel::MotionFramework::ClipCompositor> ClipCompositorV4::clipCompositor() const
{
    auto compositor = std::make_shared<Orbel::MotionFramework::ClipCompositor>();
    compositor->initialize(m_clip ? m_clip->clip() : nullptr, Repair::repairedSeconds(m_start_time),
                           clipReaderFrame(m_frame, Orbel::geometry::Rectangle()));
    return compositor;
}

CompositedClipV4::CompositedClipV4(KeyedUnarchiver& coder)
    : BaseClipV4(coder)
    , m_clip_compositors(decodeKeyedArrayOf<ClipCompositorV4>(coder, "clipCompositors"))
    , m_aspect_ratio(coder.decodeFloatForKey("aspectRatio"))
    , m_clip_type(coder.decodeIntForKey("clipType"))
{
}

// Gives the concrete type to callers that need a composition. clip() cannot do so, because an
// override may not narrow a shared_ptr return type, so it forwards to this method and both give
// the same conversion.
std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> CompositedClipV4::compositedClip() const
{
    auto composited =
        std::make_shared<Orbel::MotionFramework::NewCompositedClip>(Repair::repairedProportion(m_aspect_ratio, 1.0f));
    std::vector<std::shared_ptr<Orbel::MotionFramework::ClipCompositor>> compositors;
    // The order of the compositors is kept for those that remain.
    for (const auto& reader : m_clip_compositors) {
        auto compositor = reader->clipCompositor();
        if (compositor->clip())
            compositors.push_back(compositor);
        else
            noteUnknownOldClipLeftOut("layer");
    }
    composited->setClipCompositors(compositors);
    composited->setClipType(static_cast<unsigned int>(m_clip_type));
    return composited;
}

std::shared_ptr<Orbel::MotionFramework::NewClip> CompositedClipV4::clip() const
{
    return compositedClip();
}

AudioClipV4::AudioClipV4(KeyedUnarchiver& coder)
    : BaseClipV4(coder)
{
    // The presence of the key decides, not the success of the decoding: when "media-reference" is
    // there but holds something else, the URL is not read and both members stay null.
    if (coder.containsValueForKey("media-reference"))
        m_media_reference = decodeKeyedAs<MediaReferenceV4>(coder, "media-reference");
    else
        m_url = decodeKeyedAs<Kinemora::Platform::KeyedUrl>(coder, "url");
    readSoundFields(coder, m_url);
    m_out_time = coder.decodeFloatForKey("out-time");
    // The end stands in for a missing length, and the next step does the same for a length of 0:
    // an out time of 12 gives a duration of 12 in both cases. This needs m_out_time to be read
    // first.
    m_duration = coder.containsValueForKey("duration") ? coder.decodeFloatForKey("duration") : m_out_time;
    if (m_duration == 0 && m_out_time > 0)
        m_duration = m_out_time;
    // Without the key the member keeps the value it already holds.
    if (coder.containsValueForKey("trim-duration"))
        m_trim_duration = coder.decodeFloatForKey("trim-duration");
    readOldTrimOutTime(coder);
    readVolumeAndRecording(coder);
}

std::shared_ptr<Orbel::MotionFramework::NewClip> AudioClipV4::clip() const
{
    using Orbel::MotionFramework::MediaReference;
    // Stays null when the clip has neither a media reference nor a URL; embedded sound is then all
    // the new clip has to play.
    std::shared_ptr<MediaReference> reference;
    if (m_media_reference)
        reference = m_media_reference->mediaReference();
    else if (m_url)
        reference = std::make_shared<MediaReference>(NSURLToUrl(m_url.get()), MediaReference::MEDIA_ROLE_AUDIO);
    MF::MediaTime sourceDuration = Repair::repairedSeconds(m_duration);
    MF::MediaTime outTime = Repair::repairedSeconds(m_out_time);
    const Orbel::Foundation::Data sound = NSDataToData(data().get());
    const Orbel::Foundation::String mimeType = Orbel::Foundation::makeString(QStringLiteral("audio/x-aiff"));
    if (data()) {
        // Embedded sound is measured: its own length is the source's, and a clip archived without an end
        // hears all of it.
        const MF::MediaTime measured = Repair::repairedSeconds(
            MF::NewAudioClip(Orbel::Foundation::String(), sound, mimeType).sourceDuration().seconds());
        // The temporary clip serves only to measure. When it yields no length, the archived
        // numbers stand. With an archived duration of 10 and sound of 8 seconds, the source
        // becomes 8; an out time of 0 becomes 8 too, while one of 5 stays 5.
        if (measured.seconds() > 0) {
            sourceDuration = measured;
            if (outTime.seconds() <= 0)
                outTime = measured;
        }
    }
    return std::make_shared<MF::NewAudioClip>(
        reference, sound, mimeType, Orbel::Foundation::makeString(filename()), isRecorded(), sourceDuration,
        Repair::repairedSeconds(inTime()), outTime, Repair::repairedSeconds(fadeInTime()),
        Repair::repairedSeconds(fadeOutTime()), Repair::repairedSeconds(trimInTime()),
        Repair::repairedSeconds(m_trim_duration), Repair::repairedLevel(volume(), 1.0f, 1.0f));
}

ObjectClipV4::ObjectClipV4(KeyedUnarchiver& coder)
    : BaseClipV4(coder)
    , m_name(decodeKeyedText(coder, "name"))
    , m_duration(coder.decodeFloatForKey("duration"))
    , m_aspect_ratio(coder.decodeFloatForKey("aspect-ratio"))
{
}

// The ratio's key differs between the readers: "ratio" here, "aspectRatio" in connected and
// composited clips, "aspect-ratio" in object clips and motion paths. Each must match the archive,
// so they cannot be made uniform.
MotionModelV4::MotionModelV4(KeyedUnarchiver& coder)
    : m_aspect_ratio(coder.decodeFloatForKey("ratio"))
    , m_background_color(decodeKeyedAs<Kinemora::Platform::KeyedColor>(coder, "background-color"))
    , m_display_name(decodeKeyedText(coder, "display-name"))
    , m_composited_clip(decodeKeyedAs<CompositedClipV4>(coder, "composited-clip"))
{
}

KeyFrameV4::KeyFrameV4(KeyedUnarchiver& coder)
    : m_is_motion_endpoint(coder.decodeBoolForKey("is-motion-endpoint"))
    , m_hold_duration(coder.decodeFloatForKey("hold-duration"))
    , m_motion_duration(coder.decodeFloatForKey("motion-duration"))
    , m_ease_in_enabled(coder.decodeBoolForKey("ease-in-enabled"))
    , m_ease_in(coder.decodeFloatForKey("ease-in"))
    , m_ease_out_enabled(coder.decodeBoolForKey("ease-out-enabled"))
    , m_ease_out(coder.decodeFloatForKey("ease-out"))
    , m_frame(coder.decodeRectForKey("frame"))
    , m_is_straight(coder.decodeBoolForKey("is-straight"))
    , m_control_in(coder.decodePointForKey("control-in"))
    , m_control_out(coder.decodePointForKey("control-out"))
    , m_is_smooth(coder.decodeBoolForKey("is-smooth"))
    , m_total_rotation(coder.decodeFloatForKey("total-rotation"))
{
    // Done here so that the accessors return finite numbers as well. Ranges are not checked yet: a
    // hold of NaN becomes 1, but a hold of -2 is still -2 in holdDuration() and is dealt with in
    // keyFrame().
    m_hold_duration = clipReaderRepairedIfNotFinite(m_hold_duration, 1.0f);
    m_motion_duration = clipReaderRepairedIfNotFinite(m_motion_duration, 5.0f);
    m_ease_in = clipReaderRepairedIfNotFinite(m_ease_in, 0.2f);
    m_ease_out = clipReaderRepairedIfNotFinite(m_ease_out, 0.8f);
}

std::shared_ptr<Orbel::MotionFramework::KeyFrame> KeyFrameV4::keyFrame() const
{
    auto keyFrame = std::make_shared<Orbel::MotionFramework::KeyFrame>();
    // The arguments go by position, each ease flag just before its value. The ease values are
    // passed even when their flags are off. The fallbacks repeat those of the constructor and must
    // be changed together with them.
    keyFrame->initialize(
        m_is_motion_endpoint, Repair::repairedSeconds(m_hold_duration, 1.0f),
        Repair::repairedSeconds(m_motion_duration, 5.0f), m_ease_in_enabled, Repair::repairedFraction(m_ease_in, 0.2f),
        m_ease_out_enabled, Repair::repairedFraction(m_ease_out, 0.8f),
        clipReaderFrame(m_frame, Orbel::geometry::Rectangle()), m_is_straight, clipReaderPoint(m_control_in),
        clipReaderPoint(m_control_out), m_is_smooth, clipReaderFinite(m_total_rotation));
    return keyFrame;
}

MotionPathV4::MotionPathV4(KeyedUnarchiver& coder)
    : BaseClipV4(coder)
    , m_aspect_ratio(coder.decodeFloatForKey("aspect-ratio"))
    , m_key_frames(decodeKeyedArrayOf<KeyFrameV4>(coder, "key-frames"))
    , m_image_source(decodeKeyedAs<ImageSourceV4>(coder, "image-set-entry"))
{
}

std::shared_ptr<Orbel::MotionFramework::NewClip> MotionPathV4::clip() const
{
    std::vector<std::shared_ptr<Orbel::MotionFramework::KeyFrame>> keyFrames;
    // keyFrame() never returns null, so nothing is filtered here, unlike in the container clips.
    for (const auto& reader : m_key_frames)
        keyFrames.push_back(reader->keyFrame());
    // Repaired once and used twice, so that the blank slide and the path have the same ratio.
    const float aspectRatio = Repair::repairedProportion(m_aspect_ratio, 1.0f);
    std::shared_ptr<Orbel::MotionFramework::ImageSource> source =
        m_image_source ? m_image_source->imageSource() : nullptr;
    // A missing source and one that converts to null are treated alike. The substitute lets the
    // path keep its key frames and their timing, where returning null would make the enclosing
    // clip drop it.
    if (!source) {
        noteOldPictureAsBlankSlide();
        source = std::make_shared<Orbel::MotionFramework::BlankImageSource>(Preferences::instance()->blankImageColor(),
                                                                            aspectRatio);
    }
    return Orbel::MotionFramework::NewMotionPath::newMotionPath(keyFrames, source, aspectRatio);
}
