/*
 * Maps the class names found in an archive to the C++ readers that a keyed unarchiver builds for
 * them. One function covers the plain names, which go to the V4 readers; the other covers the
 * names of the first two generations. The two lists have no name in common, so both can be set on
 * the same coder without one replacing an entry of the other.
 */
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"

#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Kinemora/LegacyImport/ReadersV1.h"
#include "Kinemora/LegacyImport/ReadersV2.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

// The string is the name as the archive spells it, the template argument the type made for it: an
// archived "KeyFrame" becomes a KeyFrameV4. The strings must stay as they are to match existing
// documents, while the C++ types can be renamed.
void setVersion4ReaderClasses(Kinemora::Platform::KeyedUnarchiver& coder)
{
    coder.setClass<MotionModelV4>(QStringLiteral("MotionModel"));
    coder.setClass<BaseClipV4>(QStringLiteral("BaseClip"));
    coder.setClass<MasterClipV4>(QStringLiteral("MasterClip"));
    coder.setClass<GroupClipV4>(QStringLiteral("GroupClip"));
    coder.setClass<CompositedClipV4>(QStringLiteral("CompositedClip"));
    coder.setClass<ClipCompositorV4>(QStringLiteral("ClipCompositor"));
    coder.setClass<ConnectedClipV4>(QStringLiteral("ConnectedClip"));
    coder.setClass<ClipConnectorV4>(QStringLiteral("ClipConnector"));
    coder.setClass<AudioClipV4>(QStringLiteral("AudioClip"));
    coder.setClass<ObjectClipV4>(QStringLiteral("ObjectClip"));
    coder.setClass<ImageSourceV4>(QStringLiteral("ImageSource"));
    coder.setClass<ImageSetEntryV4>(QStringLiteral("ImageSetEntry"));
    coder.setClass<BlankImageSourceV4>(QStringLiteral("BlankImageSource"));
    coder.setClass<QTVRImageSourceV4>(QStringLiteral("QTVRImageSource"));
    coder.setClass<MotionPathV4>(QStringLiteral("MotionPath"));
    coder.setClass<KeyFrameV4>(QStringLiteral("KeyFrame"));
    coder.setClass<TransitionV4>(QStringLiteral("Transition"));
    coder.setClass<ConfigurableEffectV4>(QStringLiteral("ConfigurableEffect"));
    coder.setClass<MediaReferenceV4>(QStringLiteral("MediaReference"));
    coder.setClass<BDAliasV4>(QStringLiteral("BDAlias"));
}

// Here the archived name and the C++ name are the same, suffix included, so "KeyFrameV1" and
// "KeyFrameV2" stay apart from the plain "KeyFrame" of version 4.
void setOldestReaderClasses(Kinemora::Platform::KeyedUnarchiver& coder)
{
    coder.setClass<TransitionV1>(QStringLiteral("TransitionV1"));
    coder.setClass<KeyFrameV1>(QStringLiteral("KeyFrameV1"));
    coder.setClass<Segment>(QStringLiteral("Segment"));
    coder.setClass<MotionPathV2>(QStringLiteral("MotionPathV2"));
    coder.setClass<AudioElementV2>(QStringLiteral("AudioElementV2"));
    coder.setClass<TitleElementV2>(QStringLiteral("TitleElementV2"));
    coder.setClass<TransitionV2>(QStringLiteral("TransitionV2"));
    coder.setClass<KeyFrameV2>(QStringLiteral("KeyFrameV2"));
    coder.setClass<ImageSourceV2>(QStringLiteral("ImageSourceV2"));
    coder.setClass<ImageSetEntryV2>(QStringLiteral("ImageSetEntryV2"));
    coder.setClass<BlankImageSourceV2>(QStringLiteral("BlankImageSourceV2"));
    coder.setClass<QTVRImageSourceV2>(QStringLiteral("QTVRImageSourceV2"));
}
