#pragma once
// The interaction checks of the program: run by Qt Test on the first document window of the running
// program (InteractionMain.cpp). Before every check the preferences are put into a fixed state; after it
// the window's document is emptied, so the next check starts from an empty document and undo history.
// Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

#include <boost/shared_ptr.hpp>

class QImage;

class AudioDocumentTrack;
class AudioInspector;
class BlankKeyFrameInspector;
class DocumentModel;
class DocumentWindow;
class GraphicInspector;
class TitleInspector;
class ImageKeyFrameInspector;
class InspectorView;
class KeyFrameView;
class MotionPathInspector;
class PhotoLayoutInspector;
class ImageWideView;
class ObjectDocumentTrack;
class PhotoDocumentTrack;
class PreviewView;
class Selection;
class TimelineRulerView;
class TimelineView;
class VideoInspector;
class TransitionInspector;
class MarkerInspector;

namespace Orbel::Imaging {
class ImageProxy;
class ImageSourceProperties;
} // namespace Orbel::Imaging
namespace Orbel::MotionFramework {
class KeyFrame;
class NewClip;
class NewCompositedClip;
class NewMotionModel;
class NewMotionPath;
class Path;
} // namespace Orbel::MotionFramework

class KinemoraTest : public QObject {
    Q_OBJECT

public:
    // The first document window of the running application.
    DocumentWindow* documentWindow() const;
    std::shared_ptr<DocumentModel> documentModel() const;
    std::shared_ptr<Orbel::MotionFramework::NewMotionModel> motionModel() const;
    std::shared_ptr<Selection> selection() const;
    // The window's preview; null while the window shows none.
    PreviewView* previewView() const;
    // The window's inspector dock and four of its panes.
    // The window's inspector dock and its panes.
    InspectorView* inspectorView() const;
    ImageKeyFrameInspector* keyFrameInspector() const;
    BlankKeyFrameInspector* blankKeyFrameInspector() const;
    MotionPathInspector* motionPathInspector() const;
    PhotoLayoutInspector* photoLayoutInspector() const;
    // The dock's first and last panes.
    AudioInspector* audioInspector() const;
    VideoInspector* videoInspector() const;
    // The transition and marker panes.
    TransitionInspector* transitionInspector() const;
    MarkerInspector* markerInspector() const;
    GraphicInspector* graphicInspector() const;
    TitleInspector* titleInspector() const;
    TimelineView* timelineView() const;

    // Simulated input into the preview (tracker points, y up; the modifiers on every event).
    void doMouseDragInPreviewFrom(const QPointF& from, const QPointF& to, unsigned int modifiers = 0) const;
    void doMousePressInPreviewAt(const QPointF& point, int count = 1, unsigned int modifiers = 0) const;
    // The window's time ruler, and a drag in it (ruler tracker points).
    TimelineRulerView* timelineRulerView() const;
    void doMouseDragInTimelineRulerFrom(const QPointF& from, const QPointF& to, unsigned int modifiers = 0) const;

    // The window's wide photo editor (KinemoraTestEditors.cpp) and simulated input into it (tracker points,
    // y up; the modifiers on every event).
    ImageWideView* imageWideView() const;
    // The editor's view point of a photo point (image units), mapped at the current size and zoom.
    QPointF viewPointOfPhotoPoint(const QPointF& photoPoint) const;
    void doMousePressInImageWideViewAt(const QPointF& point, int count = 1, unsigned int modifiers = 0) const;
    void doMouseDragFrom(const QPointF& from, const QPointF& to, unsigned int modifiers = 0) const;
    // Simulated input into the timeline (its tracker points, y up). Tracks are counted by kind from 0 in the
    // timeline's order; a track index past the last gives the all-zero band, so the click lands near the
    // view's origin.
    void doMousePressInTimelineAt(const QPointF& point, int count, unsigned int modifiers) const;
    void doMousePressInTimelineAt(const QPointF& point, unsigned int modifiers) const;
    void doMousePressInTimelineAt(const QPointF& point) const;
    void doMouseDragInTimelineFrom(const QPointF& from, const QPointF& to) const;
    // At the x of the time, in the middle of the track's band.
    void doMousePressInAudioTimelineAtTime(float time, int count, unsigned int modifiers,
                                           unsigned int audioTrackIndex = 0) const;
    void doMousePressInTitleTimelineAtTime(float time, int count, unsigned int modifiers,
                                           unsigned int objectTrackIndex) const;
    // At the centre of the clip's rectangle on its object track.
    void doMousePressInTimelineClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, int count,
                                    unsigned int modifiers) const;
    // Along audio track 0 from the x of one time (plus the offset) to that of the other, at the fraction of
    // the band's height.
    void doMouseDragInAudioTimelineFromTime(float fromTime, float toTime, float xOffset = 0,
                                            float yFraction = 0.5f) const;
    // Along the middle of the object track's band.
    void doMouseDragInTitleTimelineFromTime(float fromTime, float toTime, unsigned int objectTrackIndex) const;

    // The window's key-frame strip and clicks in it (KinemoraTestKeyFrameStrip.cpp; strip points, y up): at a
    // point, at a cell's origin plus the offset (its picture by default), on its add and remove buttons, and
    // midway between the cells of a path of the selection's one photo, at the height of the arrows.
    KeyFrameView* keyFrameView() const;
    void doMousePressInSequenceAt(const QPointF& point, int count, unsigned int modifiers) const;
    void doMousePressInSequenceAt(const QPointF& point, unsigned int modifiers) const;
    void doMousePressInSequenceAtKeyFrameIndex(unsigned int index, unsigned int modifiers, const QPointF& offset) const;
    void doMousePressInSequenceAtKeyFrameIndex(unsigned int index, unsigned int modifiers) const;
    void doMousePressInSequenceAtKeyFrameIndex(unsigned int index) const;
    void doMousePressInSequenceAddAtKeyFrameIndex(unsigned int index) const;
    void doMousePressInSequenceRemoveAtKeyFrameIndex(unsigned int index) const;
    void doMousePressInSequenceAtPathIndex(unsigned int pathIndex, const QPointF& offset, int count,
                                           unsigned int modifiers) const;

    // The first track of the kind, added when the document has none.
    boost::shared_ptr<PhotoDocumentTrack> photoTrack() const;
    std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> audioTrack() const;
    std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> objectTrack() const;

    // The absolute path of the name inside the program's data folder.
    static QString pathForTestResource(const QString& name);
    // Copies the compiled-in source to pathForTestResource(name) unless a file is there already.
    static void CopyResource(const QString& name, const QString& sourcePath);

    // The movie preferences of every check: a 4:3 movie of 640 x 480 at 30 frames a second. New documents
    // take their movie size from them.
    static void writeMoviePreferences();
    // The other preferences every check starts with, which the end of a run also writes.
    static void writeLastingCheckPreferences();

    // The document and preferences the running check leaves stay for inspection: the next cleanup does
    // nothing.
    void skipCleanup();
    // All tracks of the model removed inside one change bracket of the window's motion model.
    void removeAllObjects(const std::shared_ptr<DocumentModel>& model) const;

    // Builders: photos without files (FakePhotos.h) and standard timing, set on the model directly. Slides
    // are the motion paths of the first photo track, counted from 0.
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using Rectangle = Orbel::geometry::Rectangle;
    using Size = Orbel::geometry::Size;

    // The image as a fake photo at the end of the model's first photo track (added when there is none),
    // with the default motion path at the motion model's aspect ratio. The motion path is not consulted.
    MotionPathPtr receiveFakeImage(const std::shared_ptr<DocumentModel>& model, const QImage& image,
                                   const MotionPathPtr& motionPath = nullptr) const;
    // The proxy as a slide at the end of the track with the default motion path at the aspect ratio. The
    // properties are not consulted.
    static MotionPathPtr oldInsertImageProxy(const boost::shared_ptr<PhotoDocumentTrack>& track,
                                             const boost::shared_ptr<Orbel::Imaging::ImageProxy>& proxy,
                                             const std::shared_ptr<Orbel::Imaging::ImageSourceProperties>& properties,
                                             float aspectRatio);
    // Empties the document, then (for an image that is not null) makes it the only slide; adjustFrames sets
    // the standard frames on key frames 0 and 1: (0, 0, W, H) and (w - W, h - H, W, H) with W = 0.6 w and
    // H = W / aspect ratio. Null for a null image.
    MotionPathPtr setImage(const std::shared_ptr<DocumentModel>& model, const QImage& image, bool adjustFrames);
    // The usual first step of a check: setImage with the standard frames on the window's document, the
    // slide's first path as the single selected segment, then a click on the centre of key frame 0 in the
    // wide photo editor, which selects it.
    MotionPathPtr setImage(const QImage& image);
    // The image as a further slide with the standard frames; the document is not emptied.
    MotionPathPtr addImage(const std::shared_ptr<DocumentModel>& model, const QImage& image);
    // A fake photo when the index names a slide (null otherwise); it lands where receiveFakeImage puts it.
    MotionPathPtr insertImage(const std::shared_ptr<DocumentModel>& model, const QImage& image, unsigned int index);
    // A blank slide beside the motion path, with the preferred colour, duration and transition.
    static void insertBlankImageRelativeToMotionPath(const boost::shared_ptr<PhotoDocumentTrack>& track,
                                                     const MotionPathPtr& motionPath, int position, float aspectRatio);
    // count slides of 2048 x 1536, each holding 1 s, moving 8 s with eases 0.25 and 0.75, joined by
    // transitions of 4 s; the first segment of slide 0 selected.
    void multiMotion(int count);
    // Slide 0's key frames at (300, 200, 320, 240) and (500, 600, 640, 480), the aspect ratio 4:3, then a
    // click in the wide photo editor on the centre of key frame 0, which selects it.
    void resetFrames();
    // The path's first key frame without hold and moving 4 s; 0.5 s of transition unless it is the last.
    void setStandardTime(const MotionPathPtr& motionPath) const;
    // No hold on key frames 0 and 1 of the slide, and the first moving for the duration.
    void setMotionPathIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index, float duration) const;
    void setFirstMotionPathDuration(const std::shared_ptr<DocumentModel>& model, float duration) const;
    void setMotionPathHoldDurationForKeyFrame(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame,
                                              float duration) const;
    // Key frame i of slide 0; start is key frame 0, end key frame 1.
    void setFrameAtIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index, const Rectangle& frame) const;
    void setStartRect(const std::shared_ptr<DocumentModel>& model, const Rectangle& frame) const;
    void setEndRect(const std::shared_ptr<DocumentModel>& model, const Rectangle& frame) const;
    // The ease of the path's first key frame.
    static void setEaseInEnabled(const MotionPathPtr& motionPath, bool enabled);
    static void setEaseIn(const MotionPathPtr& motionPath, float easeIn);
    static void setEaseOutEnabled(const MotionPathPtr& motionPath, bool enabled);
    static void setEaseOut(const MotionPathPtr& motionPath, float easeOut);

    // Probes of the first photo track of the window's document. Indexes that do not exist are the calling
    // check's fault; the probes do not check them.
    unsigned int sequenceClipCount(const std::shared_ptr<DocumentModel>& model) const;
    // Null when the clip at the index is no motion path.
    MotionPathPtr motionPathAtIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index) const;
    static MotionPathPtr motionPathAtIndex(const boost::shared_ptr<PhotoDocumentTrack>& track, unsigned int index);
    // Of slide 0.
    unsigned int keyFrameCount(const std::shared_ptr<DocumentModel>& model) const;
    KeyFramePtr keyFrameAtIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index) const;
    std::shared_ptr<Orbel::MotionFramework::Path> pathAtIndex(const std::shared_ptr<DocumentModel>& model,
                                                              unsigned int index) const;
    Rectangle frameAtIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index) const;
    // Key frames 0 and 1 (not the last) of slide 0.
    Rectangle startRect(const std::shared_ptr<DocumentModel>& model) const;
    Rectangle endRect(const std::shared_ptr<DocumentModel>& model) const;
    float firstMotionPathDuration(const std::shared_ptr<DocumentModel>& model) const;
    // Of the path's first key frame.
    static float firstFrameDuration(const MotionPathPtr& motionPath);
    static bool easeInEnabled(const MotionPathPtr& motionPath);
    static float easeIn(const MotionPathPtr& motionPath);
    static bool easeOutEnabled(const MotionPathPtr& motionPath);
    static float easeOut(const MotionPathPtr& motionPath);
    // The natural size of slide 0's photo.
    Size loneImageSize(const std::shared_ptr<DocumentModel>& model) const;
    Size calculateMinimumSize(const std::shared_ptr<DocumentModel>& model, const Size& size) const;
    // The key frame at the absolute index of the first photo track is selected.
    bool isKeyFrameSelected(unsigned int index) const;
    bool isPathSelectedInMotionPath(unsigned int motionPathIndex, unsigned int pathIndex) const;
    // The motion path of the one selected path; null unless exactly one path is selected.
    MotionPathPtr selectedMotionPath() const;

    // The photo track in the timeline (KinemoraTestPhotoTrack.cpp): slide i's box in the timeline's photo
    // track view, and clicks and drags placed by it, by a key frame's knob (the path form: the knob of the
    // start key frame of the slide's path), or by the fractions of the box.
    Rectangle timelineRectForMotionPathIndex(unsigned int index) const;
    void doMousePressInTimelineAtMotionPathIndex(unsigned int index, const QPointF& offset) const;
    void doMousePressInTimelineAtMotionPathIndex(unsigned int index, unsigned int keyFrameIndex,
                                                 const QPointF& offset) const;
    void doMousePressInTimelineAtMotionPathIndex(unsigned int index, unsigned int pathIndex, const QPointF& offset,
                                                 int count, unsigned int modifiers) const;
    void doMousePressInTimelineAtMotionPathIndex(unsigned int index, unsigned int pathIndex, const QPointF& offset,
                                                 unsigned int modifiers) const;
    void doMousePressInTimelineAtMotionPathIndex(unsigned int index, float xFraction, float yFraction,
                                                 unsigned int modifiers) const;
    // At 0.95 of the box's width, on its bottom edge for an even index and its top edge for an odd one.
    void doMousePressInTimelineAtTransitionIndex(unsigned int index, unsigned int modifiers) const;
    void doMouseDragInTimelineAtMotionPathIndex(unsigned int index, float fromFraction, float toFraction,
                                                float yFraction) const;
    void doMouseDragInTimelineAtMotionPathIndexByTime(unsigned int index, float fromTime, float toTime,
                                                      float yFraction) const;
    // Drags of the selection out of the photo track since the run began: recorded, never run (a drag on
    // X11 is a nested event loop that replayed events cannot end).
    int recordedDragOuts() const { return m_recorded_drag_outs; }

    // Samples the ease curve of KeyFrame::accelForParam from 0 to 1 in steps of 1/3000: it never falls,
    // and no step exceeds the step at t by more than a hundredth. Stops at the first failed verification.
    static void checkAccelerationCalculation(float t, float easeIn, float easeOut);

private:
    // One click in the wide photo editor on the centre of the path's first key frame.
    void clickCentreOfFirstFrame(const MotionPathPtr& motionPath) const;
    // The test audio file dropped on the window, as a drop from the file manager would bring it.
    void dropTestAudioFile();
    // Two photos joined by the transition of two seconds (with a title typed in over its start when asked),
    // played and recorded from the screen: no recorded frame is one flat colour. name goes in the kept
    // pictures' file names (KinemoraTestCubePreview.cpp).
    void checkTransitionPreviewShowsEveryFrame(const wchar_t* identifier, const QString& name, bool typedTitle);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void testDefaultRects();
    void testTestArchitecture();
    void testBoostStuff();
    void testReplaceMediaReference();
    void testSetImageUndo();
    void testAccelerationCalculation();
    void testNullImage();
    void testSaveLoad();
    void testLoadModelIntegrity();
    // Photo files to a movie file through the window, and a render tool killed or crashed while it renders.
    void testMakeMovieFromImportedPhotos();
    void testKilledRenderToolIsReported();
    void testCrashedRenderToolIsReported();
    // Save All while a movie is being made, with two edited documents open, and after the movie's problem
    // took the release of a drag (KinemoraTestSaveAll.cpp).
    void testSaveAllWhileAMovieIsMade();
    void testSaveAllAfterTheMoviesProblemTookADragsRelease();
    void testZoomInterpolation();
    void testRotationInterpolation();
    void testSetImageThenUndo();
    // Typing the key frame's centre and size into the key-frame inspector (KinemoraTestFrameSizing.cpp).
    void testFrameSizing();
    // Editing motion with the mouse in the wide photo editor (KinemoraTestFrameEditing.cpp).
    void testSelectRectangle();
    void testSelectMultipleRectangle();
    void testSelectKeyframeBehind();
    void testImageWideViewClicking();
    void testMoveKeyframeUsingKeyboard();
    void testMoveRectangle();
    void testSelectRotatedRectangle();
    void testUndoMoveRectangle();
    void testResizeRectangle();
    void testImageWideViewPathKeyHandling();
    void testMoveMultipleRectangle();
    void testMovePaths();
    void testImageWideViewPathSelection();
    void testAspectRatioChange();
    void testMinimumResizeRectangle();
    void testBezierLine();
    void testBezierEdit();
    void testTimelineScrubber();
    // Clicks, drags and durations in the photo track (KinemoraTestPhotoTrackChecks.cpp).
    void testTimelineTransitionSelection();
    void testTimelinePathSelection();
    void testTimelineZoom();
    void testDuration();
    void testTimelineHitTest();
    void testTimelineEmptyAreas();
    void testZoomBehavior();
    void testChangeDurations();
    void testDragPath();
    void testRemoveKeyFrame();
    // The motion-path pane's timing fields (KinemoraTestMotionInspector.cpp).
    void testMotionDurationInspector();
    void testPauseInspector();
    void testEaseInspector();
    void testEaseInAndOut();
    // Selecting and editing through the key-frame strip (KinemoraTestKeyFrameStripChecks.cpp).
    void testSequencePathSelection();
    void testSequenceTransitionSelection();
    void testSequenceSelection();
    void testInsertKeyFrameWithPathSelected();
    void testPlay();
    // Backspace in the strip deletes its key frames through the window's clear command.
    void testSequenceAddRemove();
    // Clicks in the photo, title and audio tracks, and the views they switch to.
    void testSequenceSelectionAndViewSwitching();
    void testInsertKeyFrame();
    void testMoreViewSwitching();
    // The key-frame pane over key frames selected in the strip (KinemoraTestKeyFrameInspectorChecks.cpp).
    void testKeyFrameInspector();
    void testFrameZoom();
    // The user's motion template over key frames added in the strip (KinemoraTestMotionTemplates.cpp).
    void testMotionTemplates();
    // Blank slides in the timeline, the key-frame strip and their pane (KinemoraTestBlankImage.cpp).
    void testBlankImage();
    // The Effects tab's sections (KinemoraTestEffects.cpp).
    void testEffectsTabMonochromeDrag();
    void testApplyAndEditEffectDialog();
    // The photo's effect groups on the Effects tab (KinemoraTestEffectGroups.cpp).
    void testEffectGroupsAddEditRemoveOnTheEffectsTab();
    // 3-D transitions played in the preview (KinemoraTestCubePreview.cpp).
    void testCubeTransitionPreviewShowsEveryFrame();
    void testPageCurlUnderTypedTitlePreviewShowsEveryFrame();
    // Audio in the timeline (KinemoraTestAudio.cpp).
    void testAddAudioOnly();
    void testTimelineAudioSelection();
    void testMoreAudioSnapping();
    void testAudioTimelineControls();
    void testAudioFileLoading();
    void testTimelineSelectionAndViewSwitching();
    void testAudioSelection();
    // An audio clip worked with mouse and keys in the window on the display (KinemoraTestAudioWindow.cpp).
    void testAudioClipByMouseInTheWindow();
    // A missing photo found again through the timeline's context menu and the file dialog
    // (KinemoraTestReplaceMedia.cpp).
    void testReplaceMissingPhotoFromTheTimeline();
    // The preferences, document info and motion templates dialogs from the menus and keys
    // (KinemoraTestDialogs.cpp).
    void testPreferencesTimeNewPhotos();
    void testDocumentInfoWidescreen();
    void testMotionTemplatesFromTheMenu();
    // Split and Join of paths picked in the key-frame strip and the timeline (KinemoraTestPathSplitting.cpp).
    void testSplitPath();
    void testJoinPath();
    void testSplitPathAtAnEndInTheWindow();
    void testTimelineNextPreviousPhoto();
    // The audio and video panes worked in the window on the display (KinemoraTestClipInspectors.cpp).
    void testAudioAndVideoPanesInTheWindow();
    // The transition pane's duration, transition undo, and a wipe chosen and undone in the window
    // (KinemoraTestTransitionInspector.cpp).
    void testTransitionInspector();
    void testTransitionUndo();
    void testTransitionWipeInWindow();
    // The graphic pane worked in the window on the display (KinemoraTestGraphicPane.cpp).
    void testGraphicPaneInTheWindow();
    // The title pane and its shared panels worked in the window (KinemoraTestTitlePane.cpp).
    void testTitlePaneInTheWindow();
    void testQuitClosesTheTitlePanelsFirst();
    void testTitleStyleKeysAndBackgroundPanelInTheWindow();
    // The panels from the Title menu open on the title's style; the next window opens as the last was left
    // (KinemoraTestDesktopWindow.cpp).
    void testTitlePanelsOpenOnTheSelectedTitlesStyle();
    void testNextWindowOpensAsTheLastOneWasLeft();
    // Titles on the title tracks (KinemoraTestTitles.cpp), in the window on the display
    // (KinemoraTestTitlesWindow.cpp) and dragged in the preview (KinemoraTestPreviewTitles.cpp).
    void testAddTitlesUsingWindowController();
    void testSelectTitlesInDifferentTracks();
    void testDragTitlesInDifferentTracks();
    void testDragTitleBetweenTracks();
    void testTitles();
    void testTitlesByMouseInTheWindow();
    void testDragTitlesInPreview();
    void testDragTitlesInPreviewSnapToGrid();
    void testDragTitlesInPreviewSnapToOtherTitles();
    void testDragTitlesInPreviewWithMotionEffect();
    void testPreviewClicking();
    // The sequence's model through direct calls (KinemoraTestSequenceModel.cpp): transition limits, endpoints,
    // copies of the motion model, target tracks, timeline snapshots and the track-time table.
    void testTransitionConsistency();
    void testSetMotionEndpoint();
    void testModelCopy();
    void testTargetTracks();
    void testTimelineState();
    // Stretching slides by the end of a row in the timeline and the arrow keys there (KinemoraTestStretch.cpp).
    void testPhotoTrackStretch();
    void testPhotoTrackStretchTitlesAndAudio();
    void testMoveSelectionViaKeyboard();
    void testInsertTrackCalculation();
    // The Audio menu's commands (KinemoraTestAudioCommands.cpp): a split of a clip whose sound is kept in the
    // document, and Split Audio and Fit Photos to Audio from the menu and keys in the window on the display.
    void testInMemoryAudioSplitting();
    void testAudioCommandsInTheWindow();
    void testTrimAndSplitKeepTheClipSelectedInTheWindow();
    // A document of the oldest format opened from the Open Document dialog (KinemoraTestOldDocuments.cpp).
    void testOldDocumentOpenedFromTheFileMenu();
    // Delete and Select All (KinemoraTestDelete.cpp): key frames, paths, photos and audio clips deleted and
    // undone, transitions as photos come and go, Select All by kind, and the keys and menu in the window.
    void testUndoDeleteKeyFrame();
    void testTimelinePathClear();
    void testInsertAndClear();
    void testTransitions();
    void testAudioUndoDelete();
    void testSelectAll();
    void testDeleteByKeysAndMenuInTheWindow();
    void testDeletingTheLastPhotosKeepsTheSoundAndTitleInTheWindow();
    // The photo organizer, Label Photos and the Media Browser dock from the menus and keys in the window on
    // the display (KinemoraTestPhotoOrganizer.cpp).
    void testPhotoOrganizerLabelsAndMediaBrowserInTheWindow();
    // Narration from the sound recorder with a synthetic input, and the recorder without an input device
    // (KinemoraTestSoundRecorder.cpp).
    void testSoundRecorderInTheWindow();
    void testSoundRecorderWithoutAnInputDevice();
    // Cut, Copy and Paste through the system clipboard (KinemoraTestClipboard.cpp): key frames and photos,
    // transitions and blank slides, titles and title tracks, titles slipping with photos; and the keys and
    // the menu in the window on the display (KinemoraTestClipboardWindow.cpp).
    void testPhotoTrackCutCopyPaste();
    void testPasteAfterMidKeyframe();
    void testCopyAndPasteToEmptyDocument();
    void testCopyAndPasteAspectRatio();
    void testTransitionCutAndPaste();
    void testTransitionCopyAndPaste();
    void testTransitionCopyAndPasteBlank();
    void testKeyFrameCopyAndPaste();
    void testPhotoTrackEditingUndo();
    void testPhotoTrackBlankImageCopyPaste();
    void testTitleAndAudioCopyAndPaste();
    void testObjectTrackSlipping();
    void testCopyAndPasteTitleTrack();
    void testClipboardByKeysAndMenuInTheWindow();
    // Arranging slides (KinemoraTestArrange.cpp): Group for Layout over photos clicked in the timeline, its
    // undo, a delete inside a layout and the transitions kept; reversed and zoomed key frames.
    void testLayoutGrouping();
    void testLayoutGroupingUndo();
    void testLayoutDelete();
    void testLayoutGroupingAndTransitions();
    void testLayoutGroupingAndSelections();
    void testReverseKeyFrames();
    void testZoomKeyFrames();
    // Group for Layout over two photos of a movie with music and a title, in the window
    // (KinemoraTestLayoutWindow.cpp).
    void testGroupForLayoutInAMovieInTheWindow();
    // Ctrl+L, Ctrl+Z, Ctrl+Shift+B, Ctrl+Shift+P and Ctrl+Alt+T in the window on the display
    // (KinemoraTestArrangeWindow.cpp).
    void testArrangeByKeysInTheWindow();
    // Ctrl+/ in the window on the display, the marker on the strip, its undo and its selection by a click
    // (KinemoraTestMarkersWindow.cpp).
    void testAddMarkerByKeysInTheWindow();
    // The hint of the photo editor over photos selected in the timeline and by Select All
    // (KinemoraTestEditorHintWindow.cpp).
    void testMultiplePhotosHintCountsPhotosInTheWindow();
    // New rows scrolled into the timeline's view, the stopped preview after Label Photos and Fit Photos to
    // Audio, and at the movie's end, in the window on the display (KinemoraTestResultsInView.cpp).
    void testNewRowsScrollIntoViewInTheWindow();
    void testPreviewShowsLabelsAndFittedPhotosInTheWindow();
    void testPreviewAtTheEndOfTheMovieInTheWindow();
    // Copy Style and Paste Style of a centred title, and Superscript from the Title menu
    // (KinemoraTestTitleStylesWindow.cpp).
    void testPasteStyleAndBaselineInTheWindow();
    // Photo > Rotate Right on an imported photo, its key frames and the undo (KinemoraTestPhotoTurnsWindow.cpp).
    void testRotateRightRefitsTheKeyFramesInTheWindow();

private:
    bool m_skip_cleanup = false;
    int m_recorded_drag_outs = 0;
};
