#pragma once
// What the motion-path pane's filling and its edits share: the source name of their failed checks, the
// photo attributes it shows and the blank slides it leaves to another pane. Thread contract: main thread
// only.
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/PhotoClips/AdaptiveBlur.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <QString>

#include <memory>

inline constexpr char MotionPathInspectorSource[] = "Kinemora/MotionPathInspector";
// The aspect-ratio behaviours, as the menu lists them.
inline constexpr int InheritAspectRatioBehaviour = 0;
inline constexpr int FixedAspectRatioBehaviour = 2;
// The adaptive blur levels: none, light, medium, heavy.
inline constexpr int HeaviestAdaptiveBlur = 3;

inline bool isBlankPath(const std::shared_ptr<Orbel::MotionFramework::Path>& path)
{
    return path->motionPath
        && std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(path->motionPath->imageSource());
}

// The photo's title; empty when none is stored.
inline QString titleOf(const Orbel::MotionFramework::ImageSource& source)
{
    const boost::any value = source.valueForImageSourceAttribute(
        Orbel::MotionFramework::ArchiveNames::PhotoClips::TitleAttribute, Orbel::Foundation::String());
    const auto* title = boost::any_cast<Orbel::Foundation::String>(&value);
    return title ? getQString(*title) : QString();
}

inline unsigned int adaptiveBlurLevelOf(const Orbel::MotionFramework::ImageSource& source)
{
    return Orbel::Foundation::loose_int_cast<unsigned int>(source.valueForImageSourceAttribute(
        Orbel::MotionFramework::ArchiveNames::PhotoClips::AdaptiveBlurLevelAttribute,
        Orbel::MotionFramework::DefaultAdaptiveBlurLevel));
}
