#pragma once
// The stored vocabulary of the motion model's documents: element names, type names and the keys stored
// in attribute bags, plus the tags of the title text style. Documents, the clipboard and the
// preferences keep these, so they never change.
namespace Orbel::MotionFramework::ArchiveNames {

// Every element that holds an object names its class in this attribute.
inline constexpr wchar_t TypeAttribute[] = L"type";

// Clip base.
inline constexpr wchar_t ClipType[] = L"clip";
inline constexpr wchar_t ClipAttributes[] = L"clipAttributes";
inline constexpr wchar_t ClipUuid[] = L"uuid";
inline constexpr wchar_t ClipMarkers[] = L"markers";
inline constexpr wchar_t ClipMarker[] = L"marker";
inline constexpr wchar_t ClipEffectGroups[] = L"clipEffectGroups";
inline constexpr wchar_t ClipEffectGroupElement[] = L"clipEffectGroup";

// Clip kinds the clip factory recreates.
inline constexpr wchar_t ConnectedClipType[] = L"connected-clip";
inline constexpr wchar_t CompositedClipType[] = L"composited-clip";
inline constexpr wchar_t AudioClipType[] = L"audio-clip";
inline constexpr wchar_t MotionClipType[] = L"motion-clip";
inline constexpr wchar_t TitleClipType[] = L"title-clip";
inline constexpr wchar_t ShapeClipType[] = L"shape-clip";
inline constexpr wchar_t GraphicClipType[] = L"graphic-clip";
inline constexpr wchar_t CutClipType[] = L"cut-clip";
inline constexpr wchar_t DecoratorClipType[] = L"decorator-clip";
inline constexpr wchar_t VideoClipType[] = L"video-clip";

// Clip-effect group.
inline constexpr wchar_t ClipEffectGroupType[] = L"clip-effect";
inline constexpr wchar_t GroupAttributes[] = L"attributes";
inline constexpr wchar_t GroupClipEffects[] = L"clipEffects";
inline constexpr wchar_t GroupClipEffect[] = L"clipEffect";
inline constexpr wchar_t GroupStart[] = L"start";
inline constexpr wchar_t GroupEnd[] = L"end";
inline constexpr wchar_t GroupDurationSeconds[] = L"durationSeconds";
// A key of the group's attributes: the timing style (int).
inline constexpr wchar_t GroupTimingStyle[] = L"timing-style";

// Effect instance.
inline constexpr wchar_t ConfigurableEffectType[] = L"configurable-effect";
inline constexpr wchar_t EffectIdentifier[] = L"identifier";
inline constexpr wchar_t EffectParameters[] = L"parameters";

// Marker.
inline constexpr wchar_t MarkerType[] = L"marker";
inline constexpr wchar_t MarkerTime[] = L"marker-time";
inline constexpr wchar_t MarkerAttributes[] = L"attributes";
inline constexpr wchar_t MarkerClipEffectGroup[] = L"clip-effect-group";

// Media reference.
inline constexpr wchar_t MediaReferenceType[] = L"media-reference";
inline constexpr wchar_t MediaReferenceAbsoluteURL[] = L"media-reference-absolute-url";
inline constexpr wchar_t MediaReferenceRelativePath[] = L"media-reference-relative-path";

// Graphic clip, after the object clip's children.
inline constexpr wchar_t GraphicClipMediaReference[] = L"media-reference";
inline constexpr wchar_t GraphicClipGraphicSize[] = L"graphic-size";

// Shape clip, after the object clip's children.
inline constexpr wchar_t ShapeClipShapeType[] = L"shape-type";
inline constexpr wchar_t ShapeClipColor[] = L"color";
inline constexpr wchar_t ShapeClipShapeSize[] = L"shape-size";

// Clip connector.
inline constexpr wchar_t ClipConnectorType[] = L"clip-connector";
inline constexpr wchar_t ConnectorClip[] = L"clip";
inline constexpr wchar_t ConnectorTransition[] = L"transition";

// Clip compositor.
inline constexpr wchar_t ClipCompositorType[] = L"clip-compositor";
inline constexpr wchar_t CompositorClip[] = L"clip";
inline constexpr wchar_t CompositorStartTime[] = L"startTime";
inline constexpr wchar_t CompositorFrame[] = L"frame";

// Composited clip.
inline constexpr wchar_t CompositedClipCompositors[] = L"clipCompositors";
inline constexpr wchar_t CompositedClipCompositor[] = L"clipCompositor";
inline constexpr wchar_t CompositedClipAspectRatio[] = L"aspectRatio";
inline constexpr wchar_t CompositedClipRole[] = L"clipType";

// Transition.
inline constexpr wchar_t TransitionType[] = L"transition";
inline constexpr wchar_t TransitionDuration[] = L"duration";
inline constexpr wchar_t TransitionEffect[] = L"transition-effect";

// Decorated clip (layout group).
inline constexpr wchar_t DecoratorLayoutEffect[] = L"layout-effect";
inline constexpr wchar_t DecoratorBackgroundEffect[] = L"background-effect";
inline constexpr wchar_t DecoratorFrame[] = L"frame";
inline constexpr wchar_t DecoratorImageSources[] = L"image-sources";
inline constexpr wchar_t DecoratorImageSource[] = L"image-source";
inline constexpr wchar_t DecoratorLayoutStyle[] = L"layoutStyle";
inline constexpr wchar_t DecoratorBorderColor[] = L"borderColor";

// Connected clip.
inline constexpr wchar_t ConnectedClipConnectors[] = L"clipConnectors";
inline constexpr wchar_t ConnectedClipConnector[] = L"clipConnector";
inline constexpr wchar_t ConnectedClipAspectRatio[] = L"aspectRatio";
inline constexpr wchar_t ConnectedClipClipType[] = L"clipType";
inline constexpr wchar_t ConnectedClipSourceClip[] = L"sourceClip";

// Cut clip.
inline constexpr wchar_t CutClipClip[] = L"clip";
inline constexpr wchar_t CutClipInTime[] = L"in-time";
inline constexpr wchar_t CutClipOutTime[] = L"out-time";

// Motion model.
inline constexpr wchar_t MotionModelType[] = L"motion-model";
inline constexpr wchar_t MotionModelAspectRatio[] = L"aspect-ratio";
inline constexpr wchar_t MotionModelBackgroundColor[] = L"background-color";
inline constexpr wchar_t MotionModelDisplayName[] = L"display-name";
inline constexpr wchar_t MotionModelCompositedClip[] = L"composited-clip";

// Object clip (titles, graphics and shapes).
inline constexpr wchar_t ObjectClipName[] = L"name";
inline constexpr wchar_t ObjectClipLocation[] = L"location";
inline constexpr wchar_t ObjectClipDuration[] = L"duration";
inline constexpr wchar_t ObjectClipAspectRatio[] = L"aspect-ratio";
inline constexpr wchar_t ObjectClipFadeInTime[] = L"fade-in-time";
inline constexpr wchar_t ObjectClipFadeOutTime[] = L"fade-out-time";
inline constexpr wchar_t ObjectClipScale[] = L"scale";
inline constexpr wchar_t ObjectClipRotation[] = L"rotation";
inline constexpr wchar_t ObjectClipInEffect[] = L"in-effect";
inline constexpr wchar_t ObjectClipOutEffect[] = L"out-effect";

// Title clip.
inline constexpr wchar_t TitleClipTitle[] = L"title";
inline constexpr wchar_t TitleClipSelection[] = L"selection";
inline constexpr wchar_t TitleClipShadowEnabled[] = L"shadow-enabled";
inline constexpr wchar_t TitleClipShadowAngleRadians[] = L"shadow-angle-radians";
inline constexpr wchar_t TitleClipShadowDistance[] = L"shadow-distance";
inline constexpr wchar_t TitleClipShadowBlur[] = L"shadow-blur";
inline constexpr wchar_t TitleClipShadowColor[] = L"shadow-color";
inline constexpr wchar_t TitleClipBackgroundEnabled[] = L"background-enabled";
inline constexpr wchar_t TitleClipBackgroundColor[] = L"background-color";
inline constexpr wchar_t TitleClipBackgroundHorizontalEdge[] = L"background-horizontal-edge";
inline constexpr wchar_t TitleClipBackgroundVerticalEdge[] = L"background-vertical-edge";
inline constexpr wchar_t TitleClipTextBackgroundEffect[] = L"text-background-effect";

// Audio clip.
inline constexpr wchar_t AudioClipMediaReference[] = L"media-reference";
inline constexpr wchar_t AudioClipURL[] = L"url";
inline constexpr wchar_t AudioClipData[] = L"data";
inline constexpr wchar_t AudioClipMimeType[] = L"mime-type";
inline constexpr wchar_t AudioClipTrimInTime[] = L"trim-in-time";
inline constexpr wchar_t AudioClipTrimDuration[] = L"trim-duration";
// Older documents: the trim length under this name.
inline constexpr wchar_t AudioClipTrimOutTime[] = L"trim-out-time";
inline constexpr wchar_t AudioClipFilename[] = L"filename";
inline constexpr wchar_t AudioClipDuration[] = L"duration";
inline constexpr wchar_t AudioClipInTime[] = L"in-time";
inline constexpr wchar_t AudioClipOutTime[] = L"out-time";
inline constexpr wchar_t AudioClipFadeInTime[] = L"fade-in-time";
inline constexpr wchar_t AudioClipFadeOutTime[] = L"fade-out-time";
inline constexpr wchar_t AudioClipVolume[] = L"volume";
inline constexpr wchar_t AudioClipIsRecorded[] = L"is-recorded";

// Video clip ("video-clip"), after the clip base's children.
inline constexpr wchar_t VideoClipVideoSource[] = L"video-source";
inline constexpr wchar_t VideoClipAspectRatio[] = L"aspect-ratio";
inline constexpr wchar_t VideoClipZoom[] = L"zoom";
inline constexpr wchar_t VideoClipInTime[] = L"in-time";
inline constexpr wchar_t VideoClipOutTime[] = L"out-time";
inline constexpr wchar_t VideoClipVolume[] = L"volume";

// Video sources: the common attribute bag first, then each kind's own children.
inline constexpr wchar_t VideoSourceType[] = L"video-source";
inline constexpr wchar_t FileVideoSourceType[] = L"file-video-source";
inline constexpr wchar_t VideoSourceAttributes[] = L"videoSourceAttributes";
inline constexpr wchar_t FileVideoSourceMediaReference[] = L"media-reference";
inline constexpr wchar_t FileVideoSourceDuration[] = L"duration";
inline constexpr wchar_t FileVideoSourceVideoSize[] = L"video-size";
inline constexpr wchar_t FileVideoSourceThumbnail[] = L"thumbnail";

// Key frames, motion paths and image sources; their names are short, so they keep a namespace of
// their own.
namespace PhotoClips {

// Key frame.
inline constexpr wchar_t KeyFrameType[] = L"key-frame";
inline constexpr wchar_t IsMotionEndpoint[] = L"is-motion-endpoint";
inline constexpr wchar_t HoldDuration[] = L"hold-duration";
inline constexpr wchar_t MotionDuration[] = L"motion-duration";
inline constexpr wchar_t EaseInEnabled[] = L"ease-in-enabled";
inline constexpr wchar_t EaseIn[] = L"ease-in";
inline constexpr wchar_t EaseOutEnabled[] = L"ease-out-enabled";
inline constexpr wchar_t EaseOut[] = L"ease-out";
inline constexpr wchar_t Frame[] = L"frame";
inline constexpr wchar_t IsStraight[] = L"is-straight";
inline constexpr wchar_t ControlIn[] = L"control-in";
inline constexpr wchar_t ControlOut[] = L"control-out";
inline constexpr wchar_t IsSmooth[] = L"is-smooth";
inline constexpr wchar_t TotalRotation[] = L"total-rotation";

// Motion path ("motion-clip"), after the clip base's children.
inline constexpr wchar_t MotionPathAspectRatio[] = L"aspect-ratio";
inline constexpr wchar_t MotionPathAspectRatioBehavior[] = L"aspect-ratio-behavior";
inline constexpr wchar_t MotionPathKeyFrames[] = L"key-frames";
inline constexpr wchar_t MotionPathKeyFrame[] = L"key-frame";
inline constexpr wchar_t MotionPathImageSource[] = L"image-source";

// Image sources: the common children first, then each kind's own.
inline constexpr wchar_t BitmapImageSourceType[] = L"bitmap-image-source";
inline constexpr wchar_t BlankImageSourceType[] = L"blank-image-source";
inline constexpr wchar_t SourceUuid[] = L"uuid";
inline constexpr wchar_t ImageSourceAttributes[] = L"imageSourceAttributes";
inline constexpr wchar_t EntryMediaReference[] = L"media-reference";
inline constexpr wchar_t TransposeType[] = L"transpose-type";
inline constexpr wchar_t ImageSize[] = L"image-size";
inline constexpr wchar_t Thumbnail[] = L"thumbnail";
inline constexpr wchar_t BlankColor[] = L"color";
inline constexpr wchar_t BlankAspectRatio[] = L"aspect-ratio";
// Keys of the image source's attributes.
inline constexpr wchar_t TitleAttribute[] = L"imageSourceTitle";
// The adaptive blur level, an unsigned int: 0 none, 1 light, 2 medium, 3 heavy.
inline constexpr wchar_t AdaptiveBlurLevelAttribute[] = L"adaptiveBlurEnum";

} // namespace PhotoClips

// The inputs of a theme build: slide groups, slide entries, motion descriptions and audio entries.
// Documents never hold them; each is read only by its own reader.
namespace Slides {

// Slide group.
inline constexpr wchar_t SlideGroupType[] = L"slide-group";
inline constexpr wchar_t GroupSlideEntries[] = L"slide-entries";
inline constexpr wchar_t GroupSlideEntry[] = L"slide-entry";
inline constexpr wchar_t GroupLayoutEffect[] = L"layout-effect";
inline constexpr wchar_t GroupBackgroundEffect[] = L"background-effect";

// Slide entry.
inline constexpr wchar_t SlideEntryType[] = L"slide-entry";
inline constexpr wchar_t EntryAttributes[] = L"attributes";
inline constexpr wchar_t EntryText[] = L"text";
inline constexpr wchar_t EntryImageSource[] = L"image-source";
inline constexpr wchar_t EntryMotionDescription[] = L"motion-description";

// Motion description: one child per value, named as its key-value key.
inline constexpr wchar_t MotionDescriptionType[] = L"motion-description";
inline constexpr wchar_t MotionType[] = L"motionType";
inline constexpr wchar_t StartZoom[] = L"startZoom";
inline constexpr wchar_t StartX[] = L"startX";
inline constexpr wchar_t StartY[] = L"startY";
inline constexpr wchar_t StartRotationRadians[] = L"startRotationRadians";
inline constexpr wchar_t EndZoom[] = L"endZoom";
inline constexpr wchar_t EndX[] = L"endX";
inline constexpr wchar_t EndY[] = L"endY";
inline constexpr wchar_t EndRotationRadians[] = L"endRotationRadians";
inline constexpr wchar_t SameZoom[] = L"sameZoom";

// Audio entry.
inline constexpr wchar_t AudioEntryType[] = L"audio-entry";
inline constexpr wchar_t AudioEntryMediaReference[] = L"media-reference";
inline constexpr wchar_t AudioEntryMetadata[] = L"metadata";
inline constexpr wchar_t AudioEntryAttributes[] = L"attributes";
// Keys of the audio entry's metadata: "title" and "artist" (String), "duration" (float, seconds),
// "artwork-jpeg" (Data, only with cover art).
inline constexpr wchar_t MetadataTitle[] = L"title";
inline constexpr wchar_t MetadataArtist[] = L"artist";
inline constexpr wchar_t MetadataDuration[] = L"duration";
inline constexpr wchar_t MetadataArtworkJPEG[] = L"artwork-jpeg";
// Keys of the audio entry's attributes that the theme director reads: the music credit (String).
inline constexpr wchar_t CreditName[] = L"creditName";
inline constexpr wchar_t CreditArtist[] = L"creditArtist";

} // namespace Slides

// The title text style: an XML text of its own, kept by the clipboard and the preferences.
namespace TextStyle {

// The root element and its tags.
inline constexpr char TextStyleRoot[] = "text-style";
inline constexpr char FontFamilyTag[] = "font-family";
inline constexpr char FontSizeTag[] = "font-size";
inline constexpr char FontWeightTag[] = "font-weight";
inline constexpr char FontIsItalicTag[] = "font-is-italic";
inline constexpr char FontIsUnderlineTag[] = "font-is-underline";
inline constexpr char FontIsStrikeOutTag[] = "font-is-strike-out";
inline constexpr char FontStyleTag[] = "font-style";
inline constexpr char ColorTag[] = "color";
inline constexpr char BackgroundColorTag[] = "background-color";
inline constexpr char TextVerticalAlignmentTag[] = "text-vertical-alignment";
inline constexpr char AlignmentTag[] = "alignment";
inline constexpr char TitleShadowEnabledTag[] = "title-shadow-enabled";
inline constexpr char TitleShadowAngleRadiansTag[] = "title-shadow-angle-radians";
inline constexpr char TitleShadowDistanceTag[] = "title-shadow-distance";
inline constexpr char TitleShadowBlurTag[] = "title-shadow-blur";
inline constexpr char TitleShadowColorTag[] = "title-shadow-color";

} // namespace TextStyle

} // namespace Orbel::MotionFramework::ArchiveNames
