#pragma once
// The main window of one open document: the central stack of the preview and the photo editors over the
// transport bar, the Timeline, Inspector, Media Browser and Key Frames docks, the tool bar, the view tab
// (0 the single key-frame view, 1 the multiple key-frame view, 2 the preview) and the enabled state of
// the document actions.
// Thread contract: main thread only.
#include "Kinemora/Document/DocumentModelWindow.h"
#include "Kinemora/Inspector/ClipEffectCommands.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

class ActionManager;
class AudioInspector;
class BlankKeyFrameInspector;
class DocumentModel;
class GalleristTabWidget;
class GraphicInspector;
class TitleInspector;
class ImageInspector;
class ImageKeyFrameInspector;
class InspectorView;
class KeyFrameView;
class MotionPathInspector;
class PhotoLayoutInspector;
class VideoInspector;
class TransitionInspector;
class MarkerInspector;
class ImageWideView;
class MediaPlayerControllerView;
class PreviewView;
class QCloseEvent;
class QDockWidget;
class QDropEvent;
class QFileDialog;
class QLabel;
class QProgressDialog;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QTimer;
class QToolBar;
class Selection;
class TimelineView;
class VideoPromise;
struct MediaFileHandOff;
struct MovieHandOff;

namespace Orbel::Foundation {
class FloatNumberValue;
class Properties;
} // namespace Orbel::Foundation
namespace Orbel::Rendering {
class RenderPostAction;
}
namespace Orbel::MotionFramework {
class KeyFrame;
class MediaReferences;
class MediaTimeValue;
class NewMotionPath;
class Player;
} // namespace Orbel::MotionFramework

// The object name of the message of a split that found nothing to cut.
inline constexpr char SplitRefusedMessageName[] = "splitRefusedMessage";

class DocumentWindow : public BaseDocumentWindow,
                       public DocumentModelWindow,
                       public DocumentWindowServices,
                       public ClipEffectCommands {
    Q_OBJECT

public:
    // A null model is replaced by a new empty document; a closed window is deleted.
    explicit DocumentWindow(const std::shared_ptr<DocumentModel>& model, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The window's document; null only when it holds another kind of model.
    std::shared_ptr<DocumentModel> documentModel() const override;
    const std::shared_ptr<Selection>& selection() const override { return m_selection; }
    // The application's action manager; null when there is none or another kind.
    ActionManager* actionManager() const override;
    QWidget* windowWidget() override { return this; }

    bool isSingleViewSelected() const { return m_view_tab == 0; }
    bool isMultiViewSelected() const { return m_view_tab == 1; }
    bool isPreviewSelected() const { return m_view_tab == 2; }
    int viewTab() const { return m_view_tab; }
    // Whether the last view change showed a focused editor.
    bool isFocusedEditorShown() const { return m_focused_editor_shown; }
    // The key of the editor page now current, focused editors first; empty when none is.
    QString selectedViewTabIdentifier() const;
    void setViewTab(int tab);
    // Enables both view actions, checks the one of the view shown (single also in the preview) and
    // remembers whether the multiple view is shown.
    void updateButtons();

    // The names of the document actions that apply now, before the ones without a slot here are left out.
    QStringList actionsToEnable() const;
    void adjustActions(BaseActionManager* manager) override;

    // The model's news of its tracks and pictures; the views that show them come later.
    void tracksChanged() override;
    void imageSourceChangedForSequenceClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
                                           bool flag) override;

    // A snapshot of the selection joins the current undo group (its own group outside one); undoing or
    // redoing puts it back. The two mark the two ends of a command. Nothing while undo is off.
    void recordSelectionForUndo(const std::shared_ptr<Selection>& selection) override;
    void recordSelectionForRedo(const std::shared_ptr<Selection>& selection);

    // Key frames (DocumentWindowKeyFrames.cpp); each edit is one undo step. A key frame outside any
    // motion path changes nothing.
    void insertKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame,
                        InsertionPosition position) override;
    // The photo's only key frame takes the photo with it.
    void clearKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame) override;
    // The only selected item; null empties the selection. No undo group of its own.
    void setSelectedKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame);

    // The selected tracks leave the movie, in one undo step (DocumentWindowDelete.cpp).
    void deleteTrack();
    // One blank slide at the position, always placed (DocumentWindowBlankImages.cpp).
    void insertBlankImage(int position);

    // Tells the movie where it goes, then saves safely (DocumentWindowSaving.cpp).
    bool saveFile(const QString& path) override;

    // Import and drops (DocumentWindowImport.cpp). Photos and videos go before `before` (null: at the end
    // of the target photo track), audio from `time` on (END_TIME: after all audio); one undo step.
    void processFiles(const QStringList& paths, const std::shared_ptr<Orbel::MotionFramework::NewClip>& before,
                      float time);
    // Files (dropped URLs) win over timeline data; only the data and the possible actions are read.
    void processMimeData(QDropEvent* event, const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
                         float time) override;
    QFileDialog* importDialog() const { return m_import_dialog; }

    QStackedWidget* viewStack() const { return m_view_stack; }
    QStackedWidget* editorStack() const { return m_editor_stack; }
    MediaPlayerControllerView* transportBar() const { return m_transport_bar; }
    QScrollArea* timelineScrollArea() const override { return m_timeline_scroll_area; }
    QSlider* timelineZoomSlider() const { return m_timeline_zoom_slider; }
    QLabel* totalDurationLabel() const { return m_total_duration_label; }
    GalleristTabWidget* mediaBrowser() const { return m_media_browser; }
    InspectorView* inspectorView() const { return m_inspector_view; }
    ImageKeyFrameInspector* keyFrameInspector() const { return m_key_frame_inspector; }
    BlankKeyFrameInspector* blankKeyFrameInspector() const { return m_blank_key_frame_inspector; }
    MotionPathInspector* motionPathInspector() const { return m_motion_path_inspector; }
    PhotoLayoutInspector* photoLayoutInspector() const { return m_photo_layout_inspector; }
    KeyFrameView* keyFrameView() const { return m_key_frame_view; }
    AudioInspector* audioInspector() const { return m_audio_inspector; }
    VideoInspector* videoInspector() const { return m_video_inspector; }
    TransitionInspector* transitionInspector() const { return m_transition_inspector; }
    MarkerInspector* markerInspector() const { return m_marker_inspector; }
    GraphicInspector* graphicInspector() const { return m_graphic_inspector; }
    TitleInspector* titleInspector() const { return m_title_inspector; }
    QToolBar* toolBar() const { return m_tool_bar; }
    PreviewView* preview() const { return m_preview; }
    TimelineView* timelineView() const { return m_timeline; }
    QWidget* timelineRuler() const override { return m_timeline_ruler; }
    QWidget* trackRuler() const override { return m_track_ruler; }

    // Playback and scrubbing (DocumentWindowPlayback.cpp). The player exists from the first show on.
    const std::shared_ptr<Orbel::MotionFramework::Player>& player() const { return m_player; }
    const std::shared_ptr<Orbel::Foundation::FloatNumberValue>& timelineZoomValue() const
    {
        return m_timeline_zoom_value;
    }
    void updatePreview();
    float playTime() const override;
    // Stores the time (announced when it differs) and shows the preview.
    void setPlayTime(float seconds) override;
    bool isPlaying() const;
    // Around a live drag on the timeline the preview is repainted at most once per move.
    void beginTimelineTracking() override;
    void continueTimelineTracking() override;
    void endTimelineTracking() override;
    bool isPreviewRefreshPending() const { return m_preview_refresh_pending; }
    void beginScrubbing() override;
    void continueScrubbing() override;
    void endScrubbing() override;
    // The single selected key frame; null unless exactly one is selected.
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> selectedKeyFrame() const override;
    // Videos on their way into the document, polled every 200 ms until each has arrived or failed.
    void addVideoPromise(const boost::shared_ptr<VideoPromise>& promise);
    const std::vector<boost::shared_ptr<VideoPromise>>& videoPromises() const { return m_video_promises; }
    bool filterKeyEvent(QKeyEvent* event) override;
    const QMap<QString, QWidget*>& wideEditors() const { return m_wide_editors; }
    const QMap<QString, QWidget*>& focusedEditors() const { return m_focused_editors; }
    // The photo wide editor (DocumentWindowEditors.cpp).
    ImageWideView* imageWideView() const;
    // Where a made movie goes and how a failed render is followed up (DocumentWindowMakeMovie.cpp).
    MovieHandOff& movieHandOff();
    // Where Show Media File and Open Media File hand their file (DocumentWindowMediaFiles.cpp).
    MediaFileHandOff& mediaFileHandOff();
    // Missing media and gathering (DocumentWindowMissingMedia.cpp, DocumentWindowGatherMedia.cpp).
    // Adds every reference of the document whose local file is gone to the set.
    void buildMissingMediaReferences(const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& references);
    // What the last check found missing (empty when it found nothing); null before the first check and once
    // its question or manager is answered.
    const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& missingMedia() const { return m_missing_media; }
    // Whether the check after loading waits for another question to be answered before it asks.
    bool missingMediaQuestionWaits() const { return m_missing_media_question_waits; }
    QFileDialog* gatherDialog() const { return m_gather_dialog; }
    QProgressDialog* gatherProgressDialog() const { return m_gather_progress_dialog; }
    const QMap<QString, QString>& gatherChangedPaths() const { return m_gather_changed_paths; }
    const QSet<QString>& gatherFailedPaths() const { return m_gather_failed_paths; }
    // Turns or mirrors the selected photos by a modification code of the photo entry (16 to 19), each
    // distinct photo once, and lays their motion out again, in one undo group; blank slides and videos
    // are left alone.
    void modifySelectedImages(int modification);
    // The start of a new title or graphic (DocumentWindowInsertions.cpp): the play time on the preview (playback
    // stopped), else the selection's start with its span as the duration and the preview shown; one
    // represented slide gives its start and length. A duration not above 0 is none.
    Orbel::MotionFramework::MediaTime prepareForInsert(float& duration);

public slots:
    void documentModelChanged() override;
    void selectionChanged();
    void periodic();
    void playPreviewPressed() override;
    // The scrubber to the movie's first or last frame, on the preview; also the menu's commands.
    void beginningPreviewPressed() override;
    void endPreviewPressed() override;
    void singleFrameView();
    void multipleFrameView();
    // Then every photo track's invariants are checked.
    void undo() override;
    void redo() override;
    void insertAfter();
    void insertBefore();
    // Every item of the selected kind (DocumentWindowSelectAll.cpp); no undo step.
    void selectAll() override;
    // Deletes what is selected, by kind (DocumentWindowDelete.cpp): path segments, titles and graphics,
    // audio clips, tracks, markers, else the selected key frames; transitions and layouts only pass the
    // selection on to their neighbour. One undo step, the selection recorded on both sides.
    void clear() override;
    // The system clipboard (DocumentWindowClipboard.cpp): copy replaces what it holds with the selection's
    // timeline data and changes no document; cut is copy then clear; paste inserts copies of the timeline
    // data after the selection and selects them, one undo step, also when the clipboard holds none.
    void cut() override;
    void copy() override;
    void paste() override;
    void importMedia();
    void importFilesSelected(const QStringList& files);
    // The photo wide editor zooms while it is the page shown in the multiple key-frame view.
    void zoomIn();
    void zoomOut();
    // Making a movie (DocumentWindowMakeMovie.cpp): the render dialog for a copy of the movie, the
    // settings it reports, stored at once, and its end: the post action and count, or the failure.
    void continueMakeMovie();
    // Shows the Key Frames dock, or hides it when it shows; the Window menu's item is checked while it shows.
    void showKeyFrames();
    // Arrangement, navigation and photo commands (DocumentWindowArrangement.cpp). Split and join are one
    // command each with the selection recorded; a split that finds nothing to cut opens a message saying
    // what to select (SplitRefusedMessageName); each align command is one undo group that leaves the
    // selection alone; next and previous photo only select.
    void split();
    void join();
    void alignLeftPressed();
    void alignRightPressed();
    void alignTopPressed();
    void alignBottomPressed();
    void alignHorizontalPressed();
    void alignVerticalPressed();
    void alignCentersPressed();
    void alignSizesPressed();
    // The segments of the photo after (before) the one at the play time in the preview, or after the last
    // (before the first) selected one in the key-frame views; nothing at the ends of the track.
    void selectNextPhoto();
    void selectPreviousPhoto();
    // Selects the transitions that follow the photos whose last paths are selected.
    void editTransitionPressed() override;
    void rotateRightPressed();
    void rotateLeftPressed();
    void flipHorizontalPressed();
    void flipVerticalPressed();
    void renderDialogDidChangeSettings(const Orbel::Foundation::Properties& render_settings);
    void renderDialogDidFinish(bool success, const QString& error_string, const QString& exception_string,
                               const Orbel::Rendering::RenderPostAction& render_post_action);
    // Stops the player and plays a copy of the movie full screen from the play time, unless full-screen
    // playback is under way (DocumentWindowFullScreen.cpp).
    void playFullScreen();
    // Missing media: the check after loading asks first, once no other question is open; the menu's
    // check opens the manager at once.
    void autoCheckMedia();
    void autoCheckMediaContinue(int button);
    void checkMedia();
    void messageBoxSheetDidEnd();
    void checkMediaDialogDone(int result);
    // Gathering the media into a chosen folder, then the offer to save the document there.
    void gatherMedia();
    void gatherMediaDirectorySelected(const QString& folder);
    void continueGatherPerform();
    void gatherMediaNotifyChangedPath(const QString& old_path, const QString& new_path);
    void gatherMediaNotifyFailedPath(const QString& failed_path);
    void gatherMediaNotifyFinished(bool canceled);
    void continueGatherMediaSaveDocument();
    // The file of the selected slide, then of the single selected audio clip, shown in the file manager or
    // opened (DocumentWindowMediaFiles.cpp); files that are not local are passed over.
    void showMediaFile();
    void openMediaFile();
    // Pointing the selected photo, a missing photo or video (DocumentWindowReplaceMedia.cpp) or a missing
    // sound (DocumentWindowReplaceAudio.cpp) at another file chosen in the open-file sheet. After a
    // missing file, the other missing files of the kind found under their names in the chosen folder are
    // pointed there too; each replacement is one undo step.
    void replacePhoto();
    void replaceMissingPhoto();
    void replaceImageFileSelected(const QString& path);
    void replaceMissingVideo();
    void replaceVideoFileSelected(const QString& path);
    void replaceMissingAudio();
    void replaceAudioFileSelected(const QString& path);
    // The document's Document Info dialog, window-modal (DocumentWindowDialogs.cpp); deleted when done.
    void documentInfoPressed();
    void documentInfoDialogDone(int result);
    // The user's motion template, window-modal; accepted, it rebuilds the paths of the selected path
    // segments in one undo group.
    void motionTemplatesPressed() override;
    void motionTemplatesDialogDone(int result);
    // A title or a graphic at the insertion point on the first object track with room, linked to the one
    // represented slide; markers on the slide and the audio clip under the play time. One undo step each;
    // a cancelled graphic sheet adds nothing.
    void addTitle();
    void addGraphic();
    void addGraphic(const QString& path);
    void addMarker();
    // The Audio menu's edits (DocumentWindowAudioEdits.cpp). Trim cuts the selected clips down to what is
    // heard, one undo group; split cuts them at the play time, only while the preview shows, with the
    // selection recorded; fit stretches every photo track by what the last sound's end is past the longest
    // track's end (shrinks it only for audio longer than 12 s), one undo group.
    void trimAudio();
    void splitAudio();
    void fitPhotosToAudio();
    // The effects dialog (DocumentWindowEffectsDialog.cpp), window-modal: for the selected slides, a new
    // group each; for the group picked on the motion-path pane's Effects tab, a copy of it. An open one is
    // raised instead. Accepted, its effects are written in one undo step.
    void applyEffect() override;
    void editEffect() override;
    void effectsDialogDone(int result);
    // The photo organizer for the selection's target photo track, window-modal, deleted when done
    // (DocumentWindowPhotoOrganizer.cpp); its OK reorders the track as one undo step.
    void openPhotoOrganizer();
    void photoOrganizerDialogDone(int result);
    // "Label Photos" (DocumentWindowLabelPhotos.cpp): accepted, every selected slide gets a title of the
    // chosen items linked to it, alternately on two new title tracks, all in one undo group that leaves
    // the selection alone.
    void labelPhotos();
    void labelPhotosDialogDone(int result);
    // Shows and raises the Media Browser dock.
    void openGallerist();
    // The sound recorder (DocumentWindowRecording.cpp): Record Audio opens the program's one recorder; a
    // take's beginning keeps the play time and plays the movie; its end, a whole WAV file with at least one
    // frame, becomes the audio clip "Recorded" at that time, the only selected item, one undo step.
    void recordAudio();
    void beginRecording();
    void updateRecordingTime(float seconds);
    void endRecordingWithData(const QByteArray& audio_data, const QString& mime_type);
    // The group picked on the motion-path pane's Effects tab leaves its photo, one undo step
    // (DocumentWindowEffectCommands.cpp); with none picked only a diagnostic is written.
    void removeEffect() override;
    // Grouping (DocumentWindowGrouping.cpp), each one command with the selection recorded: the selected
    // slides become one photo layout; the first selected slide is replaced by a group of a copy of it and
    // three sample titles; ungrouping changes nothing.
    void groupPhotos();
    void groupItems();
    void ungroupItems();
    // A blank slide after the last or before the first selected slide, else at the end of the target photo
    // track, one command (DocumentWindowBlankImages.cpp); the position is an InsertionPosition.
    void insertBlankImageAfter();
    void insertBlankImageBefore();
    // The selected paths' motion paths reversed, each once; the single selected key frame zoomed in or out
    // by one step about its centre; one undo group each, the selection left alone
    // (DocumentWindowReverseZoom.cpp).
    void reverseKeyFrames();
    void zoomKeyFrame();
    void unzoomKeyFrame();
    // An empty track of the kind above the others, one command; the selection stays (DocumentWindowNewTracks.cpp).
    void addPhotoTrack();
    void addAudioTrack();
    void addObjectTrack();
    // The Title menu's text styles, passed on to the title pane (DocumentWindowTextStyles.cpp); offered
    // while a title is selected.
    void boldPressed();
    void italicPressed();
    void underlinePressed();
    void outlinePressed();
    void normalPressed();
    void subscriptPressed();
    void superscriptPressed();
    void copyStyle();
    void pasteStyle();
    void makeDefaultStyle();
    void alignTextLeft();
    void alignTextCenter();
    void alignTextJustify();
    void alignTextRight();

signals:
    // After every repaint request to the preview, so its place among the views can be followed.
    void previewUpdated();
    // After the window told an editor of a change ("repaint", "documentChanged", "setMotionPath"), so
    // that the editors' place among the views can be followed.
    void editorTold(const QString& key, const QString& message);
    // After every call of the window to the timeline ("documentChanged", "selectionChanged", "tracksChanged",
    // "imageSourceChangedForSequenceClip"), so its place among the views can be followed.
    void timelineTold(const QString& message);
    // After every repaint the window asks of the time ruler.
    void timelineRulerRepainted();
    // After every repaint the window asks of the track ruler.
    void trackRulerRepainted();
    // After every call of the window to the inspector dock ("documentChanged", "selectionChanged").
    void inspectorTold(const QString& message);
    // After every call of the window to the key-frame strip ("documentChanged", "selectionChanged").
    void keyFrameViewTold(const QString& message);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Keeps the window's place for the next window before the base asks about closing.
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The enabling pass between menu openings; only the window that receives commands runs it.
    void runEnablingPass();
    void timelineSliderValueChanged(int value);

private:
    // A made movie's post action; says so when the desktop could not do it (DocumentWindowMakeMovie.cpp).
    void handMovieToDesktop(const Orbel::Rendering::RenderPostAction& render_post_action);
    void buildCentralArea(const QSize& screen);
    void buildTimelineDock();
    // The time ruler over the timeline (DocumentWindowRuler.cpp); the timeline must exist.
    QWidget* makeTimelineRuler();
    void repaintTimelineRuler();
    void buildInspectorDock();
    // The panes in their order of priority (DocumentWindowInspector.cpp).
    void addInspectors();
    void buildMediaBrowserDock(const QSize& screen);
    void buildKeyFrameDock();
    void buildToolBar();
    // The size, place, docks and tool bar of the window closed last, of this start or an earlier one, and
    // their keeping as this one closes (DocumentWindowPlacement.cpp).
    void restorePlacement();
    void keepPlacement() const;
    void windowDidLoad();
    // The first show's player, its values and the window's handlers of them and of the selection.
    void setUpPlayback();
    void disconnectPlayback();
    void playTimeHasChanged();
    void playbackHasEnded();
    void timelineZoomValueChanged();
    void playTimeValueChanged();
    void showTotalDuration();
    void scheduleEnablingPass();
    // Whether a document action has its slot in this window; true for the other kinds.
    bool runsCommandOf(const BaseActionManager& manager, const QString& name) const;
    // A drop of timeline data, pasted at the time on the clip's photo track (DocumentWindowDropPaste.cpp).
    // The editors of the editor stack (DocumentWindowEditors.cpp); the wide ones are given the selection.
    void buildEditors(QWidget*& photoWide, QWidget*& blankWide, QWidget*& photoFocused, QWidget*& blankFocused);
    void giveSelectionToWideEditors();
    void repaintPhotoWideEditor();
    // Every editor in key order, or only those showing the path.
    void repaintWideEditors(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& onlyOf = nullptr);
    void
    tellFocusedEditorsDocumentChanged(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& onlyOf = nullptr);
    // The single selected key frame and its path, or neither.
    void giveFocusedEditorsSelectedKeyFrame();
    void editorsShowingClipChanged(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip);
    void pasteTimelineData(QDropEvent* event, const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, float time);
    // The "Missing Media" question, naming the missing files, when any are missing.
    void askAboutMissingMedia();
    // The one open-file sheet (DocumentWindowFileSheet.cpp): a sheet still pending is deleted, the new one
    // opens window-modal with the name filters (the first chosen), the folder and the file mode (a
    // QFileDialog::FileMode) and hands what is chosen to the slot, which first closes it. A title, when
    // given, says what the sheet asks for.
    void openFileSheet(const QStringList& filters, const QString& folder, int fileMode, const char* slot,
                       const QString& title = QString());
    void closeFileSheet();
    // "%1 (%2)": the kind, then the patterns joined by blanks.
    static QString fileSheetNameFilter(const QString& kind, const QStringList& patterns);
    // The photo sheet; the flag says whether the chosen file also relinks the other missing photos.
    void replaceImage(bool replacingMissing);

    std::shared_ptr<Selection> m_selection;
    boost::signals2::connection m_selection_connection;
    bool m_loaded = false;
    std::shared_ptr<Orbel::MotionFramework::Player> m_player;
    std::shared_ptr<Orbel::MotionFramework::MediaTimeValue> m_play_time_value;
    std::shared_ptr<Orbel::Foundation::FloatNumberValue> m_timeline_zoom_value;
    std::vector<boost::shared_ptr<VideoPromise>> m_video_promises;
    std::vector<boost::signals2::connection> m_playback_connections;
    QTimer* m_periodic_timer = nullptr;
    bool m_timeline_tracking = false;
    bool m_preview_refresh_pending = false;

    QStackedWidget* m_view_stack = nullptr;
    QStackedWidget* m_editor_stack = nullptr;
    PreviewView* m_preview = nullptr;
    MediaPlayerControllerView* m_transport_bar = nullptr;
    QMap<QString, QWidget*> m_wide_editors;
    QMap<QString, QWidget*> m_focused_editors;
    QScrollArea* m_timeline_scroll_area = nullptr;
    TimelineView* m_timeline = nullptr;
    QWidget* m_timeline_ruler = nullptr;
    QWidget* m_track_ruler = nullptr;
    QSlider* m_timeline_zoom_slider = nullptr;
    QLabel* m_total_duration_label = nullptr;
    InspectorView* m_inspector_view = nullptr;
    ImageKeyFrameInspector* m_key_frame_inspector = nullptr;
    BlankKeyFrameInspector* m_blank_key_frame_inspector = nullptr;
    MotionPathInspector* m_motion_path_inspector = nullptr;
    ImageInspector* m_image_inspector = nullptr;
    PhotoLayoutInspector* m_photo_layout_inspector = nullptr;
    AudioInspector* m_audio_inspector = nullptr;
    VideoInspector* m_video_inspector = nullptr;
    TransitionInspector* m_transition_inspector = nullptr;
    MarkerInspector* m_marker_inspector = nullptr;
    GraphicInspector* m_graphic_inspector = nullptr;
    TitleInspector* m_title_inspector = nullptr;
    GalleristTabWidget* m_media_browser = nullptr;
    KeyFrameView* m_key_frame_view = nullptr;
    QDockWidget* m_key_frame_dock = nullptr;
    QToolBar* m_tool_bar = nullptr;
    QTimer* m_enabling_timer = nullptr;
    QFileDialog* m_import_dialog = nullptr;
    // Set by replaceImage, read by the photo sheet's slot.
    bool m_replacing_missing = false;
    std::shared_ptr<MovieHandOff> m_movie_hand_off;
    std::shared_ptr<MediaFileHandOff> m_media_file_hand_off;
    std::shared_ptr<Orbel::MotionFramework::MediaReferences> m_missing_media;
    bool m_missing_media_question_waits = false;
    QFileDialog* m_gather_dialog = nullptr;
    QProgressDialog* m_gather_progress_dialog = nullptr;
    QString m_gather_folder;
    QMap<QString, QString> m_gather_changed_paths;
    QSet<QString> m_gather_failed_paths;

    int m_view_tab = 2;
    bool m_focused_editor_shown = false;
    // The play time at which the last recording began.
    Orbel::MotionFramework::MediaTime m_recording_start_time;
};
