#include "MotionFramework/Themes/Director.h"

#include <algorithm>

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/DecoratorClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/Slides/AudioEntry.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "MotionFramework/Themes/ThemeBuilding.h"
#include "MotionFramework/Themes/ThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "MotionFramework/Themes/ThemeTiming.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;
using geometry::Rectangle;

namespace {

// Keys of an audio properties set.
const wchar_t AudioURLKey[] = L"URL";

// Layers are placed over the whole picture from the start.
const Rectangle WholeFrame(0, 0, 1, 1);
// The index at which the title and credit tracks go: above the photo and audio tracks.
const unsigned int ObjectTrackLayerIndex = 2;

// Music cut at the end of the day fades out over this time.
const float CutMusicFadeOutSeconds = 3.0f;

// Music credits: three lines shown from one second into the music.
const float CreditDelaySeconds = 1.0f;
const double CreditDurationSeconds = 3.5;
const geometry::Point CreditLocation(0.3f, 0.2f);
const int CreditFontSize = 10;

} // namespace

Director::Director(const std::shared_ptr<NewMotionModel>& model, const std::shared_ptr<ConfigurableEffect>& themeEffect)
    : m_model(model)
    , m_theme_effect(themeEffect)
{
}

Director::~Director() = default;

void Director::setSlideGroups(std::vector<std::shared_ptr<SlideGroup>> groups)
{
    m_slide_groups = std::move(groups);
}

void Director::setAudioEntries(std::vector<std::shared_ptr<AudioEntry>> entries)
{
    m_audio_entries = std::move(entries);
}

void Director::build()
{
    prepareBuild();
    buildAudioTrack();
    buildOpeningCredits();
    buildPhotoTrack();
    buildClosingCredits();
    buildTitleTrack();
}

std::shared_ptr<ThemePlugIn> Director::themePlugIn() const
{
    return ThemePlugInManager::instance()->themePlugInForIdentifier(m_theme_effect->identifier());
}

std::shared_ptr<ThemePlugIn> Director::requiredThemePlugIn() const
{
    const auto theme = themePlugIn();
    DoThrowCheck(theme != NULL);
    return theme;
}

std::shared_ptr<ThemeTiming> Director::themeTiming() const
{
    const auto mix = m_model->audioTrack();
    const MediaTime music = mix ? mix->duration() : MEDIA_TIME_ZERO;
    return requiredThemePlugIn()->makeThemeTiming(m_theme_effect, music, m_slide_groups);
}

std::list<Properties> Director::audioPropertiesList() const
{
    std::list<Properties> list;
    for (const auto& entry : m_audio_entries) {
        Properties properties;
        properties.setPropertyForKey(entry->URL(), AudioURLKey);
        for (const wchar_t* key : {ArchiveNames::Slides::CreditName, ArchiveNames::Slides::CreditArtist})
            if (entry->containsValueForAttribute(key))
                properties.setPropertyForKey(entry->attributes().propertyForKey(key), key);
        list.push_back(properties);
    }
    return list;
}

float Director::aspectRatio() const
{
    return m_model->aspectRatio();
}

bool Director::hasCredits() const
{
    return !m_slide_groups.empty() && !m_slide_groups.front()->slideEntries().empty();
}

std::shared_ptr<NewCompositedClip> Director::insertObjectTrack() const
{
    const auto track = std::make_shared<NewCompositedClip>(aspectRatio());
    track->setClipType(ObjectTrackRole);
    m_model->compositedClip()->insertClip(track, ObjectTrackLayerIndex, WholeFrame, MEDIA_TIME_ZERO);
    return track;
}

void Director::prepareBuild()
{
    DoThrowCheck(m_model != NULL);
    // Before the model changes: a build without a theme would leave it half made.
    requiredThemePlugIn();
    m_opening_group.reset();
    m_closing_group.reset();
    const auto master = m_model->compositedClip();
    master->removeAllClips();
    m_photo_track = std::make_shared<NewConnectedClip>(aspectRatio());
    m_photo_track->setClipType(PhotoTrackRole);
    master->addClip(m_photo_track, WholeFrame, MEDIA_TIME_ZERO);
}

void Director::buildAudioTrack()
{
    const float aspect_ratio = aspectRatio();
    const auto audioTrack = std::make_shared<NewCompositedClip>(aspect_ratio);
    audioTrack->setClipType(AudioTrackRole);
    m_model->compositedClip()->addClip(audioTrack, WholeFrame, MEDIA_TIME_ZERO);

    std::shared_ptr<NewCompositedClip> creditsTrack;
    float t = 0;
    for (const auto& properties : audioPropertiesList()) {
        const auto clip =
            std::make_shared<NewAudioClip>(boost::any_cast<Foundation::URL>(properties.propertyForKey(AudioURLKey)));
        if (!clip->isValidAudio() || !(t < MaximumAudioSeconds))
            continue;
        float heard = clip->duration().seconds();
        if (heard + t > MaximumAudioSeconds) {
            heard = MaximumAudioSeconds - t;
            clip->setOutTime(MediaTime(heard));
            clip->setFadeOutTime(MediaTime(CutMusicFadeOutSeconds));
        }
        audioTrack->addClip(clip, Rectangle(0, 0, 0, 0), MEDIA_TIME_ZERO);
        clip->setAudioClipStartTime(MediaTime(t));

        if (properties.containsPropertyForKey(ArchiveNames::Slides::CreditName)
            && properties.containsPropertyForKey(ArchiveNames::Slides::CreditArtist)) {
            if (!creditsTrack)
                creditsTrack = insertObjectTrack();
            String text = MotionFrameworkUI::instance()->lookupString(L"Music:");
            for (const wchar_t* key : {ArchiveNames::Slides::CreditName, ArchiveNames::Slides::CreditArtist})
                text.append(L"\n").append(boost::any_cast<String>(properties.propertyForKey(key)));
            Properties title;
            title.setPropertyForKey(text, TitleTextKey);
            title.setPropertyForKey(double(t + CreditDelaySeconds), TitleStartTimeKey);
            title.setPropertyForKey(CreditDurationSeconds, TitleDurationKey);
            title.setPropertyForKey(CreditLocation, TitleLocationKey);
            title.setPropertyForKey(false, TitleBoldKey);
            title.setPropertyForKey(CreditFontSize, TitleFontSizeKey);
            addTitleObject(creditsTrack, aspect_ratio, title);
        }
        t += heard;
    }
}

void Director::buildOpeningCredits()
{
    const auto timing = themeTiming();
    if (!hasCredits())
        return;
    const auto transition = std::make_shared<Transition>(timing->transitionDuration());
    m_opening_group = insertPhotoGroupInTrack(m_photo_track, 0, aspectRatio(), transition);
    requiredThemePlugIn()->buildOpeningCredits(m_theme_effect, m_opening_group, m_opening_title, timing);
}

void Director::buildPhotoTrack()
{
    std::vector<std::shared_ptr<DecoratorClip>> groups;
    std::vector<std::shared_ptr<Transition>> transitions;
    requiredThemePlugIn()->buildGroups(m_theme_effect, m_slide_groups, aspectRatio(), groups, transitions,
                                       themeTiming());
    // One transition per group (null for none).
    DoThrowCheck(transitions.size() == groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        addClipConnector(m_photo_track, groups[i], transitions[i]);
}

void Director::buildClosingCredits()
{
    const auto timing = themeTiming();
    if (!hasCredits())
        return;
    if (const auto last = m_photo_track->lastClipConnector())
        last->setTransition(std::make_shared<Transition>(timing->transitionDuration()));
    m_closing_group = insertPhotoGroupInTrack(m_photo_track, m_photo_track->clipCount(), aspectRatio(), nullptr);
    requiredThemePlugIn()->buildClosingCredits(m_theme_effect, m_closing_group, m_closing_title, timing);
}

void Director::buildTitleTrack()
{
    const auto titles = requiredThemePlugIn()->titlePropertiesList(m_theme_effect, m_slide_groups, m_opening_title,
                                                                   m_closing_title, themeTiming());
    std::shared_ptr<NewCompositedClip> titleTrack;
    for (const auto& title : titles) {
        if (!titleTrack)
            titleTrack = insertObjectTrack();
        addTitleObject(titleTrack, aspectRatio(), title);
    }
}

} // namespace Orbel::MotionFramework
