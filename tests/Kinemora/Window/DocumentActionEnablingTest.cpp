// Which document actions a window's state enables: the rows that always apply, and each condition adding
// exactly its own actions.
#include "Kinemora/Window/DocumentActionEnabling.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rows 1, 4, 8, 12, 14, 17, 20 and 23, then the Key Frames dock and the Media Browser: what every state
// enables, in order.
const QStringList Always = {"documentInfo",
                            "gatherMedia",
                            "checkMedia",
                            "import",
                            "makeMovie",
                            "cut",
                            "copy",
                            "paste",
                            "delete",
                            "selectAll",
                            "addKeyFrame",
                            "insertKeyFrame",
                            "removeKeyFrame",
                            "zoomKeyFrame",
                            "unzoomKeyFrame",
                            "reverseKeyFrames",
                            "motionTemplates",
                            "splitPath",
                            "joinPath",
                            "addMarker",
                            "addPhotoTrack",
                            "rotateRight",
                            "rotateLeft",
                            "flipHorizontally",
                            "flipVertically",
                            "selectNextPhoto",
                            "selectPreviousPhoto",
                            "addBlankImage",
                            "insertBlankImage",
                            "recordAudio",
                            "addAudioTrack",
                            "fitPhotosToAudio",
                            "trimAudio",
                            "splitAudio",
                            "addTitle",
                            "addGraphic",
                            "addTitleTrack",
                            "play",
                            "playFullScreen",
                            "help",
                            "moveScrubberToBeginning",
                            "moveScrubberToEnd",
                            "showKeyFrames",
                            "openGallerist"};

// The thirteen names that a selected title adds, kept in the order the actions are returned, since
// the rows compare joined text and a swapped pair would fail.
const QStringList TextStyles = {
    "bold",          "italic",     "underline",        "normal",        "subscript",       "superscript",
    "copyStyle",     "pasteStyle", "makeDefaultStyle", "alignTextLeft", "alignTextCenter", "alignTextJustify",
    "alignTextRight"};

// Joins the names with single spaces, so a failed comparison prints two readable lines. The order
// of the names counts, and as no action name holds a space, two different lists cannot give the
// same text.
std::string text(const QStringList& names)
{
    return names.join(' ').toStdString();
}

// Takes one occurrence of each name in Always out of the result and leaves the rest in the order
// returned. A name from Always that is enabled twice therefore stays behind and fails the row. One
// that is absent goes unnoticed here, because removeOne just finds nothing.
QStringList added(const DocumentActionState& state)
{
    QStringList names = documentActionsToEnable(state);
    for (const QString& name : Always)
        names.removeOne(name);
    return names;
}

// Compares the complete list, order included, where the rows of the next test look only at what is
// left over. A new action that applies in every state has to be entered in Always at its right
// place.
TEST(DocumentActionEnabling, NothingSelectedEnablesTheRowsThatAlwaysApply)
{
    EXPECT_EQ(text(documentActionsToEnable(DocumentActionState())), text(Always));
}

// Rows sharing a flag show which condition brings which name: replacePhoto, showMediaFile and
// openMediaFile come with commonMotionPath in the first three rows, whichever other flags are set.
TEST(DocumentActionEnabling, EachConditionAddsItsOwnActions)
{
    struct Case {
        const char* what;
        DocumentActionState state;
        QStringList added;
    };
    // Each call starts from a default state, lets the row change it and returns it by value, so no
    // row inherits a flag set by another. The parameter is generic to take any of the lambdas
    // below.
    const auto with = [](auto change) {
        DocumentActionState state;
        change(state);
        return state;
    };
    const Case cases[] = {
        {"key frames of one photo",
         with([](DocumentActionState& s) { s.commonMotionPath = s.alignmentEdgesEnabled = true; }),
         {"alignCenters", "alignHorizontalCenters", "alignVerticalCenters", "alignLeft", "alignRight", "alignTop",
          "alignBottom", "replacePhoto", "showMediaFile", "openMediaFile"}},
        {"two key frames of one photo",
         with([](DocumentActionState& s) { s.commonMotionPath = s.alignmentSizesEnabled = true; }),
         {"alignSizes", "replacePhoto", "showMediaFile", "openMediaFile"}},
        {"a missing photo's segment",
         with([](DocumentActionState& s) {
             // The count of one gives the grouping, effect and label actions, as the row for a
             // present video's segment shows with the count alone. The common path adds
             // replacePhoto and the two media file actions, and the missing file adds
             // replaceMissingPhoto.
             s.selectedSequenceClips = 1;
             s.commonMotionPath = s.commonPhotoFileMissing = true;
         }),
         {"groupItems", "groupPhotos", "applyEffect", "replacePhoto", "replaceMissingPhoto", "showMediaFile",
          "openMediaFile", "labelPhotos"}},
        {"segments with an effect shown in the inspector",
         with([](DocumentActionState& s) {
             // Against the rows with one clip, the two effect flags add editEffect and
             // removeEffect. The row after this sets the same flags with a count of zero and
             // expects nothing, so the flags take effect only together with a selected segment.
             s.selectedSequenceClips = 2;
             s.effectGroupSelected = s.selectedClipHoldsEffect = true;
         }),
         {"groupItems", "groupPhotos", "applyEffect", "editEffect", "removeEffect", "labelPhotos"}},
        {"an effect group without a selected segment",
         with([](DocumentActionState& s) { s.effectGroupSelected = s.selectedClipHoldsEffect = true; }),
         {}},
        {"a present video's segment",
         with([](DocumentActionState& s) { s.selectedSequenceClips = 1; }),
         {"groupItems", "groupPhotos", "applyEffect", "labelPhotos"}},
        {"a missing video", with([](DocumentActionState& s) { s.commonVideoMissing = true; }), {"replaceMissingVideo"}},
        {"one valid audio clip",
         with([](DocumentActionState& s) {
             // With one clip the valid flag decides between two sets: true gives the media file
             // actions, false gives replaceMissingAudio in the next row.
             s.selectedAudioClips = 1;
             s.selectedAudioValid = true;
         }),
         {"showMediaFile", "openMediaFile"}},
        {"one invalid audio clip",
         with([](DocumentActionState& s) { s.selectedAudioClips = 1; }),
         {"replaceMissingAudio"}},
        {"two audio clips",
         with([](DocumentActionState& s) {
             // Valid is set here as well, so it is the count of two that takes the media file
             // actions away.
             s.selectedAudioClips = 2;
             s.selectedAudioValid = true;
         }),
         {}},
        {"a title", with([](DocumentActionState& s) { s.titleSelected = true; }), TextStyles},
        {"the photo wide editor",
         with([](DocumentActionState& s) { s.photoWideEditorShown = true; }),
         {"zoomIn", "zoomOut"}},
        {"a photo track", with([](DocumentActionState& s) { s.hasPhotoTrack = true; }), {"openPhotoOrganizer"}},
    };
    // The checks do not stop the loop, so one run reports every wrong row, each under its own
    // description.
    for (const Case& entry : cases)
        EXPECT_EQ(text(added(entry.state)), text(entry.added)) << entry.what;
}

using DocumentWindowActions = ApplicationTest::WindowTest;

// Takes the state from a real window instead of filling it in by hand. One expected list grows
// through three stages: an empty document, a photo track, then the multiple view.
TEST_F(DocumentWindowActions, TheWindowAsksForWhatItsStateEnables)
{
    auto* window = new DocumentWindow(nullptr);
    window->show();
    window->cleanDocument();
    // Must hold before the first comparison: a shown photo editor would add zoomIn and zoomOut to
    // the list.
    ASSERT_TRUE(window->isPreviewSelected());
    EXPECT_EQ(text(window->actionsToEnable()), text(Always));

    // Gives the window the one condition that enables openPhotoOrganizer; nothing is selected, so
    // nothing else may appear.
    window->documentModel()->addPhotoTrack();
    QStringList expected = Always;
    // Placed by looking up its neighbour, so a longer Always needs no change here. The list then
    // reads playFullScreen, openPhotoOrganizer, help.
    expected.insert(expected.indexOf("help"), "openPhotoOrganizer");
    EXPECT_EQ(text(window->actionsToEnable()), text(expected));
    // The multiple view with nothing selected shows the photo editor.
    window->setViewTab(1);
    // Both names go directly in front of openPhotoOrganizer. Its index is looked up again for the
    // second, having moved by one, which gives zoomIn, zoomOut, openPhotoOrganizer.
    expected.insert(expected.indexOf("openPhotoOrganizer"), "zoomIn");
    expected.insert(expected.indexOf("openPhotoOrganizer"), "zoomOut");
    EXPECT_EQ(text(window->actionsToEnable()), text(expected));
}

} // namespace
