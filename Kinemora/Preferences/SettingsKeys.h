#pragma once
// The settings keys of the program's preferences and motion presets, each typed once: stored names that
// never change. Every key is read and written by Preferences/Preferences or Preferences/MotionPreset,
// except the document window's own, which says who uses it.

namespace PreferenceKeys {

// float: width over height of new documents, 4:3 or 16:9.
inline constexpr char AspectRatio[] = "ASPECTRATIOKEY";
// floats: the movie size of new documents, in pixels.
inline constexpr char MovieWidth[] = "MOVIEWIDTHKEY";
inline constexpr char MovieHeight[] = "MOVIEHEIGHTKEY";
// float: frames per second of new documents.
inline constexpr char FrameRate[] = "FRAMERATEKEY";
// colour: the movie's background.
inline constexpr char BackgroundColor[] = "BACKGROUNDCOLORKEY";

// The group of the folders the file dialogs start in, and its strings.
inline constexpr char PathsGroup[] = "paths";
inline constexpr char MusicFolder[] = "music";
inline constexpr char PicturesFolder[] = "pictures";
inline constexpr char GraphicsFolder[] = "graphics";
inline constexpr char ImportFolder[] = "import";
inline constexpr char MoviesFolder[] = "movies";
inline constexpr char DocumentsFolder[] = "documents";

// floats, seconds: the timing of new photos.
inline constexpr char TransitionDuration[] = "transition-duration";
inline constexpr char MotionDuration[] = "motion-duration";
inline constexpr char HoldDuration[] = "hold-duration";
// bools and floats (fractions of the motion): the eases of new key frames.
inline constexpr char EaseInEnabled[] = "ease-in-enabled";
inline constexpr char EaseOutEnabled[] = "ease-out-enabled";
inline constexpr char EaseIn[] = "ease-in";
inline constexpr char EaseOut[] = "ease-out";

// colour and float seconds: new blank slides.
inline constexpr char BlankImageColor[] = "blank-image-color";
inline constexpr char BlankImageDuration[] = "blank-image-duration";

// string (the style's XML form) and float seconds: new titles.
inline constexpr char TitleStyle[] = "title-style";
inline constexpr char TitleDuration[] = "title-duration";
inline constexpr char TitleFadeInTime[] = "title-fade-in-time";
inline constexpr char TitleFadeOutTime[] = "title-fade-out-time";

// bools: the editors' grid and the title-safe overlay.
inline constexpr char SnapToGrid[] = "SNAPTOGRIDKEY";
inline constexpr char TitleSafe[] = "TITLESAFEKEY";
// int: 0 the primary display, 1 the secondary one.
inline constexpr char FullScreenScreenIndex[] = "FULLSCREEN_SCREEN_INDEX";
// string: the render settings last used, as a keyed archive whose root holds them as "data".
inline constexpr char ExportSettings[] = "EXPORTSETTINGSKEY";
// The archive's root element and its one child.
inline constexpr wchar_t ExportSettingsRoot[] = L"export-settings";
inline constexpr wchar_t ExportSettingsData[] = L"data";

// bool: whether the multiple key-frame view was chosen last; written by the document window whenever its
// view changes, read when a window is first shown.
inline constexpr char MultiView[] = "multi-view";

// The document window as the last one closed was left, written by Window/DocumentWindowPlacement as a
// document window closes and read as one is made, so the next window, of this start or a later one, opens
// the same way: rectangle, the window's inside in screen coordinates (the size it goes back to when it
// was maximised); bool, maximised; bytes, its docks and tool bar (QMainWindow::saveState, by the object
// names below).
inline constexpr char DocumentWindowGeometry[] = "document-window-geometry";
inline constexpr char DocumentWindowMaximized[] = "document-window-maximized";
inline constexpr char DocumentWindowState[] = "document-window-state";
// The version the state is written with; a state of another version is not read.
inline constexpr int DocumentWindowStateVersion = 1;
// The names the docks and the tool bar are kept under in that state.
inline constexpr char TimelineDockName[] = "timeline-dock";
inline constexpr char InspectorDockName[] = "inspector-dock";
inline constexpr char MediaBrowserDockName[] = "media-browser-dock";
inline constexpr char KeyFramesDockName[] = "key-frames-dock";
inline constexpr char ToolBarName[] = "tool-bar";

// bool: whether full-screen playback starts again at the end; point: the top-left corner where its floating
// panel was last closed. Read and written by FullScreen/FullScreenSettings.
inline constexpr char FullScreenLoop[] = "full-screen-loop";
inline constexpr char FullScreenControllerCenter[] = "full-screen-controller-center";

// The preferences dialog's own group, and in it the int "tab": the tab shown when OK was last pressed;
// written and read by Dialogs/PreferencesDialog.
inline constexpr char PreferencesDialogGroup[] = "preferences";
inline constexpr char PreferencesDialogTab[] = "tab";

// The "Label Photos" dialog's last accepted choices, written and read by Dialogs/TitleTemplateDialog: the
// string list of the checked items' keys, the int index of the separator (0 a blank, 1 a line break), and
// the strings put before and after the items.
inline constexpr char LabelPhotosOptions[] = "LabelPhotosOptions";
inline constexpr char LabelPhotosSeparatorEnum[] = "LabelPhotosSeparatorEnum";
inline constexpr char LabelPhotosPrefixString[] = "LabelPhotosPrefixString";
inline constexpr char LabelPhotosSuffixString[] = "LabelPhotosSuffixString";

} // namespace PreferenceKeys

// The keys of a motion preset, each stored after the preset's prefix ("import-motion-zoom").
namespace MotionPresetKeys {

inline constexpr char ImportPrefix[] = "import-";
inline constexpr char UserPrefix[] = "user-";

// int, 0 to 6: the kind of movement.
inline constexpr char Type[] = "motion-type";
// double, 0 to 2: the zoomed frame's share of the base.
inline constexpr char Zoom[] = "motion-zoom";
inline constexpr char RandomizeZoom[] = "motion-randomize-zoom";
// double, 0 to 90 degrees.
inline constexpr char Rotation[] = "motion-rotation";
inline constexpr char RandomizeRotation[] = "motion-randomize-rotation";
// bool: the frames stay inside the photo.
inline constexpr char KeepMotionInside[] = "inside-key-frames";

} // namespace MotionPresetKeys
