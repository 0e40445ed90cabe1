// The program's action table: every action's text, shortcut, icon, check mark and where its slot runs.
#include "Kinemora/Shell/ActionManager.h"

#include "ShellTestSupport.h"
#include "WindowTestSupport.h"

#include "OrbelFoundation/ExceptionReportLog.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

using namespace ShellTest;

namespace {

// Compares the program's actions with a hand-written table of what each should be. One test checks
// names, counts and the order of making; the next walks the table and checks each action's
// properties and where its trigger ends up. The last two look at what a table row cannot express:
// slots and chords across actions, the help action, and an exception thrown from a slot. Dispatch
// goes to the window in front, so the tests that trigger an action open an active window first. A
// new program action needs a row at its place in the table, and the counts 90 and 77 adjusted.
struct Row {
    const char* name;
    const char* text;
    // Empty when the action must have no shortcut; the test compares it like a real one, so an
    // unexpected shortcut fails too.
    QKeySequence keys;
    // "window " or "application " followed by the slot's signature, or an empty string when
    // triggering the action reaches neither. The count of window actions relies on the prefix.
    const char* dispatch; // see dispatchOf
    // Resource path of a 32 by 32 image with an alpha channel. Null means the action must have no
    // icon, not that the icon goes unchecked.
    const char* icon = nullptr;
    // Null means the icon text is the action's text without its dots, so "Gather Media..." is
    // expected to give "Gather Media".
    const char* iconText = nullptr;
    // Comes last, so a checkable row without an icon spells out two null pointers before it.
    bool checkable = false;
};

// Portable text reads the same under each platform and language, unlike native text, so the
// table's chords do not depend on where the tests run.
QKeySequence chord(const char* portable)
{
    return QKeySequence::fromString(QString::fromLatin1(portable), QKeySequence::PortableText);
}

// In the order the actions are made. Made on first use: standard keys need the application object.
const std::vector<Row>& programRows()
{
    const QKeySequence none;
    // Rows built from a standard key, such as ZoomIn, take the primary binding of the platform the
    // test runs on, so their expected chord can differ from one platform to another. The static
    // vector is built once, and the loops can hold references to its rows.
    static const std::vector<Row> rows = {
        {"documentInfo", "Document Info...", chord("Ctrl+I"), "window documentInfoPressed()",
         ":/images/DocumentInfo.png", "Document Info"},
        {"gatherMedia", "Gather Media...", none, "window gatherMedia()"},
        {"checkMedia", "Check Media...", none, "window checkMedia()"},
        {"import", "Import...", chord("Ctrl+Shift+I"), "window importMedia()"},
        {"showMediaFile", "Show Media File", none, "window showMediaFile()"},
        {"openMediaFile", "Open Media File", none, "window openMediaFile()"},
        {"makeMovie", "Make Movie...", chord("Ctrl+E"), "window continueMakeMovie()", ":/images/MakeMovie.png",
         "Make Movie"},
        {"addKeyFrame", "Add Key Frame", chord("Ctrl+Shift+K"), "window insertAfter()"},
        {"insertKeyFrame", "Insert Key Frame", chord("Meta+Ctrl+Shift+K"), "window insertBefore()"},
        {"removeKeyFrame", "Remove Key Frame", none, "window clear()"},
        {"reverseKeyFrames", "Reverse Key Frames", none, "window reverseKeyFrames()"},
        {"addMarker", "Add Marker", chord("Ctrl+/"), "window addMarker()"},
        {"motionTemplates", "Motion Templates...", none, "window motionTemplatesPressed()"},
        {"splitPath", "Split Path", none, "window split()"},
        {"joinPath", "Join Path", none, "window join()"},
        {"toggleSnapToGrid", "Snap to Grid", chord("Meta+Ctrl+Shift+G"), "application toggleSnapToGrid()", nullptr,
         nullptr, true},
        {"zoomKeyFrame", "Zoom Key Frame", chord("Ctrl+<"), "window zoomKeyFrame()"},
        {"unzoomKeyFrame", "Unzoom Key Frame", chord("Ctrl+>"), "window unzoomKeyFrame()"},
        {"alignCenters", "Align Centers", none, "window alignCentersPressed()"},
        {"alignSizes", "Align Sizes", none, "window alignSizesPressed()"},
        {"alignHorizontalCenters", "Align Horizontal Centers", none, "window alignHorizontalPressed()"},
        {"alignVerticalCenters", "Align Vertical Centers", none, "window alignVerticalPressed()"},
        {"alignLeft", "Align Left Edges", none, "window alignLeftPressed()"},
        {"alignRight", "Align Right Edges", none, "window alignRightPressed()"},
        {"alignTop", "Align Top Edges", none, "window alignTopPressed()"},
        {"alignBottom", "Align Bottom Edges", none, "window alignBottomPressed()"},
        {"addPhotoTrack", "Add Photo Track", chord("Ctrl+Shift+P"), "window addPhotoTrack()"},
        {"applyEffect", "Apply Effect...", chord("Ctrl+K"), "window applyEffect()"},
        {"editEffect", "Edit Effect...", none, "window editEffect()"},
        {"removeEffect", "Remove Effect...", none, "window removeEffect()"},
        {"groupItems", "Group Items", none, "window groupItems()"},
        {"ungroupItems", "Ungroup Items", none, "window ungroupItems()"},
        {"groupPhotos", "Group for Layout", chord("Ctrl+L"), "window groupPhotos()"},
        {"rotateRight", "Rotate Right", chord("Ctrl+Shift+R"), "window rotateRightPressed()"},
        {"rotateLeft", "Rotate Left", chord("Ctrl+Shift+L"), "window rotateLeftPressed()"},
        {"flipHorizontally", "Flip Horizontally", none, "window flipHorizontalPressed()"},
        {"flipVertically", "Flip Vertically", none, "window flipVerticalPressed()"},
        {"replacePhoto", "Replace Photo...", none, "window replacePhoto()"},
        {"replaceMissingPhoto", "Replace Missing Photo...", none, "window replaceMissingPhoto()"},
        {"replaceMissingVideo", "Replace Missing Video...", none, "window replaceMissingVideo()"},
        {"selectNextPhoto", "Select Next Photo", chord("Ctrl+]"), "window selectNextPhoto()"},
        {"selectPreviousPhoto", "Select Previous Photo", chord("Ctrl+["), "window selectPreviousPhoto()"},
        {"addBlankImage", "Add Blank Image", chord("Ctrl+Shift+B"), "window insertBlankImageAfter()"},
        {"insertBlankImage", "Insert Blank Image", chord("Ctrl+Alt+Shift+B"), "window insertBlankImageBefore()"},
        {"recordAudio", "Record Audio", chord("Ctrl+R"), "window recordAudio()"},
        {"addAudioTrack", "Add Audio Track", chord("Ctrl+Shift+A"), "window addAudioTrack()"},
        {"fitPhotosToAudio", "Fit Photos to Audio", chord("Ctrl+Shift+F"), "window fitPhotosToAudio()"},
        {"trimAudio", "Trim Audio", none, "window trimAudio()"},
        {"splitAudio", "Split Audio", none, "window splitAudio()"},
        {"replaceMissingAudio", "Replace Missing Audio...", none, "window replaceMissingAudio()"},
        {"addTitle", "Add Title", chord("Ctrl+Shift+T"), "window addTitle()", ":/images/AddTitle.png", "Add Title"},
        {"addGraphic", "Add Graphic", chord("Ctrl+Shift+G"), "window addGraphic()", nullptr, "Add Graphic"},
        {"addTitleTrack", "Add Title/Graphic Track", chord("Ctrl+Alt+T"), "window addObjectTrack()"},
        {"labelPhotos", "Label Photos...", none, "window labelPhotos()"},
        {"showFonts", "Show Fonts...", chord("Ctrl+T"), "application showFonts()"},
        {"bold", "Bold", chord("Ctrl+B"), "window boldPressed()"},
        {"italic", "Italic", chord("Ctrl+Alt+I"), "window italicPressed()"},
        {"underline", "Underline", chord("Ctrl+U"), "window underlinePressed()"},
        {"normal", "Normal", none, "window normalPressed()"},
        {"subscript", "Subscript", none, "window subscriptPressed()"},
        {"superscript", "Superscript", none, "window superscriptPressed()"},
        {"baselineSubmenu", "Baseline", none, ""},
        {"showColors", "Show Colors", chord("Ctrl+Shift+C"), "application showColors()"},
        {"copyStyle", "Copy Style", chord("Ctrl+Alt+C"), "window copyStyle()"},
        {"pasteStyle", "Paste Style", chord("Ctrl+Alt+V"), "window pasteStyle()"},
        {"makeDefaultStyle", "Make Default Style", none, "window makeDefaultStyle()"},
        {"alignTextLeft", "Align Left", chord("Ctrl+{"), "window alignTextLeft()"},
        {"alignTextCenter", "Center", chord("Ctrl+|"), "window alignTextCenter()"},
        {"alignTextJustify", "Justify", none, "window alignTextJustify()"},
        {"alignTextRight", "Align Right", chord("Ctrl+}"), "window alignTextRight()"},
        {"play", "Play", none, "window playPreviewPressed()", ":/images/Play.png", "Play"},
        {"playFullScreen", "Play Full Screen", chord("Ctrl+G"), "window playFullScreen()", ":/images/PlayFull.png"},
        {"singleKeyFrameView", "Single Key Frame View", chord("Ctrl+Alt+S"), "window singleFrameView()",
         ":/images/SingleKeyFrameView.png", "Single", true},
        {"multipleKeyFrameView", "Multiple Key Frame View", chord("Ctrl+Alt+M"), "window multipleFrameView()",
         ":/images/MultipleKeyFrameView.png", "Multiple", true},
        {"zoomIn", "Zoom In", QKeySequence::ZoomIn, "window zoomIn()"},
        {"zoomOut", "Zoom Out", QKeySequence::ZoomOut, "window zoomOut()"},
        {"toggleTitleSafe", "Title Safe", chord("Ctrl+Alt+Shift+T"), "application toggleTitleSafe()", nullptr, nullptr,
         true},
        {"openGallerist", "Media Browser...", chord("Ctrl+1"), "window openGallerist()"},
        {"openPhotoOrganizer", "Photo Organizer...", chord("Ctrl+Shift+O"), "window openPhotoOrganizer()"},
        {"moveScrubberToBeginning", "Move Scrubber to Beginning", none, "window beginningPreviewPressed()"},
        {"moveScrubberToEnd", "Move Scrubber to End", none, "window endPreviewPressed()"},
        {"moveToBeginning", "Move to Beginning", QKeySequence::MoveToStartOfDocument, ""},
        {"moveToEnd", "Move to End", QKeySequence::MoveToEndOfDocument, ""},
        {"moveToStartOfLine", "Move to Start of Line", QKeySequence::MoveToStartOfLine, ""},
        {"moveToEndOfLine", "Move to End of Line", QKeySequence::MoveToEndOfLine, ""},
        {"moveUp", "Move Up", QKeySequence::MoveToPreviousLine, ""},
        {"moveDown", "Move Down", QKeySequence::MoveToNextLine, ""},
        {"moveLeft", "Move Left", QKeySequence::MoveToPreviousChar, ""},
        {"moveRight", "Move Right", QKeySequence::MoveToNextChar, ""},
        {"showKeyFrames", "Key Frames", none, "window showKeyFrames()", nullptr, nullptr, true},
    };
    return rows;
}

// A plain BaseActionManager, filled only by its own createActions(), gives the baseline: names the
// program's manager has beyond these are the program's. The manager dies on return and only the
// copied names outlive it.
QSet<QString> frameworkNames()
{
    BaseActionManager framework;
    framework.createActions();
    const QList<QString> names = framework.actionNames();
    return QSet<QString>(names.begin(), names.end());
}

// Pixmaps keep premultiplied pixels: compared so, edge pixels round alike.
QImage argb(const QImage& image)
{
    // Images of different formats compare unequal even when they look the same, so both sides of a
    // comparison have to go through here.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

using ProgramActions = ApplicationTest::WindowTest;

TEST_F(ProgramActions, NinetyActionsBesideTheFrameworksSeventySevenOfThemForTheDocumentWindow)
{
    ActionManager& manager = programActions();
    const QSet<QString> framework = frameworkNames();
    QStringList made;
    // The names left after taking away the framework's must be the table's, so an action added
    // without a row fails here, as does a row without an action.
    for (const QString& name : manager.actionNames())
        if (!framework.contains(name))
            made << name;
    QStringList listed;
    int forTheWindow = 0;
    for (const Row& row : programRows()) {
        listed << QString::fromLatin1(row.name);
        // The trailing space ends the prefix at a whole word: "window split()" counts, while
        // "application showFonts()" and the empty string do not.
        forTheWindow += QByteArray(row.dispatch).startsWith("window ") ? 1 : 0;
    }
    // Both lists are sorted because this comparison is about which names exist; the order of
    // making is checked separately below.
    made.sort();
    listed.sort();
    EXPECT_EQ(made, listed);
    EXPECT_EQ(listed.size(), 90);
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), 90);
    // A name of the program's that the framework used too would have replaced the framework's action.
    EXPECT_EQ(manager.actionNames().size(), framework.size() + 90);
    // The other 13 rows are four that go to the application (grid, fonts, colours, title safe) and
    // nine with an empty dispatch (the Baseline action and the eight move keys).
    EXPECT_EQ(forTheWindow, 77);
    // The actions were made in the table's order.
    const QList<QAction*> children = manager.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList order;
    // QObject keeps its children in the order they were added, so walking them replays the order
    // of making. The framework's actions are children too, but match no row and drop out. An
    // action with a different parent would be missing from the result.
    for (QAction* child : children)
        for (const Row& row : programRows())
            if (manager.action(row.name) == child)
                order << row.name;
    QStringList expectedOrder;
    for (const Row& row : programRows())
        expectedOrder << row.name;
    EXPECT_EQ(order, expectedOrder);
}

TEST_F(ProgramActions, EachActionEntryByEntry)
{
    ActionManager& manager = programActions();
    // Opened before the loop because the dispatch check in each pass needs a document window in
    // front to receive the slot.
    ShellWindow* window = openActiveWindow();
    for (const Row& row : programRows()) {
        SCOPED_TRACE(row.name);
        QAction* action = manager.action(row.name);
        // Stops the whole test at the first missing action, since the lines below dereference the
        // pointer. The other checks only record a failure and let the remaining rows run.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->parent(), &manager);
        EXPECT_EQ(action->text(), row.text);
        EXPECT_EQ(action->shortcut(), row.keys) << action->shortcut().toString().toStdString();
        EXPECT_EQ(action->isCheckable(), row.checkable);
        // QAction derives an icon text from the text when none is set, dropping the dots: "Apply
        // Effect..." becomes "Apply Effect". A row such as singleKeyFrameView, with "Single",
        // proves that a text of its own was set.
        const QString iconText = row.iconText ? QString::fromLatin1(row.iconText) : QString(row.text).remove("...");
        EXPECT_EQ(action->iconText(), iconText);
        if (row.icon) {
            const QImage drawn(QString::fromLatin1(row.icon));
            // A path that fails to load gives a null image of size 0 by 0, which stops here. The
            // exact size also means the icon's 32 by 32 pixmap can be compared pixel by pixel
            // without scaling.
            ASSERT_EQ(drawn.size(), QSize(32, 32));
            EXPECT_TRUE(drawn.hasAlphaChannel());
            EXPECT_EQ(argb(action->icon().pixmap(32, 32).toImage()), argb(drawn));
        } else {
            EXPECT_TRUE(action->icon().isNull());
        }
        // Where the slot runs, seen with the window in front; a checkable action starts unchecked.
        EXPECT_FALSE(action->isChecked());
        // A disabled action ignores trigger(), which would look like an empty dispatch, so the
        // action is enabled by hand whatever the enabling rules say.
        action->setEnabled(true);
        EXPECT_EQ(dispatchOf(action, window), row.dispatch);
        // Triggering a checkable action flips its check mark; this takes it back, so that the
        // unchecked state expected above is not upset by the dispatch check.
        action->setChecked(false);
    }
}

TEST_F(ProgramActions, SharedSlotsChordsAndTheHelpIcon)
{
    ActionManager& manager = programActions();
    ShellWindow* window = openActiveWindow();
    // The delete action is not in the table, yet it must reach the same slot as removeKeyFrame:
    // both end in the window's clear().
    QAction* erase = manager.action("delete");
    erase->setEnabled(true);
    EXPECT_EQ(dispatchOf(erase, window), "window clear()");
    QAction* graphic = manager.action("addGraphic");
    graphic->setEnabled(true);
    dispatchOf(graphic, window);
    // Looks at the window's own record of calls instead of the string from dispatchOf, so the slot
    // is seen to have run on this very window.
    EXPECT_EQ(window->calls.last(), "addGraphic()");

    // A chord two actions share fires neither: Page Setup, never enabled here, gives Ctrl+Shift+P up to Add
    // Photo Track, and Title Safe moved to Ctrl+Alt+Shift+T. No chord is left on two actions.
    EXPECT_TRUE(manager.action("pageSetup")->shortcut().isEmpty());
    EXPECT_EQ(manager.action("addPhotoTrack")->shortcut(), chord("Ctrl+Shift+P"));
    EXPECT_EQ(manager.action("addTitleTrack")->shortcut(), chord("Ctrl+Alt+T"));
    // Maps each chord to the name that holds it. On a clash the message gives both names, and the
    // later one then becomes the holder. All the manager's actions take part, the framework's
    // included, so a new program chord must not repeat one of those either.
    QMap<QKeySequence, QString> holders;
    for (const QString& name : manager.actionNames()) {
        const QKeySequence keys = manager.action(name)->shortcut();
        // Actions without a shortcut share the same empty sequence and would otherwise be reported
        // as clashing with one another.
        if (keys.isEmpty())
            continue;
        EXPECT_FALSE(holders.contains(keys)) << keys.toString().toStdString() << ": "
                                             << holders.value(keys).toStdString() << " and " << name.toStdString();
        holders.insert(keys, name);
    }
    // Pins the pairs that differ by Meta alone. Element 0 is the key combined with its modifiers,
    // so adding Meta to Ctrl+Shift+K must give exactly Meta+Ctrl+Shift+K; changing one chord of a
    // pair means changing the other.
    EXPECT_EQ(manager.action("insertKeyFrame")->shortcut()[0], manager.action("addKeyFrame")->shortcut()[0] | Qt::META);
    EXPECT_EQ(manager.action("toggleSnapToGrid")->shortcut()[0],
              manager.action("addGraphic")->shortcut()[0] | Qt::META);

    // The help action has no row in the table because the framework makes it. Its icon text must
    // be set explicitly: derived from the text, it would be "Kinemora Help".
    QAction* help = manager.action("help");
    EXPECT_EQ(help->iconText(), "Help");
    EXPECT_EQ(help->text(), "Kinemora Help");
    EXPECT_EQ(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
    const QImage drawn(":/images/Help.png");
    ASSERT_EQ(drawn.size(), QSize(32, 32));
    EXPECT_EQ(argb(help->icon().pixmap(32, 32).toImage()), argb(drawn));
}

TEST_F(ProgramActions, AThrowingSlotIsReportedAndTheActionStaysUsable)
{
    ShellWindow* window = openActiveWindow();
    QAction* info = programActions().action("documentInfo");
    info->setEnabled(true);
    ExceptionReportLog& log = ExceptionReportLog::instance();
    // Empties the log, so that the contexts taken after the trigger can only come from this test's
    // exception.
    log.take();
    window->throwOnInfo = true;
    info->trigger();
    // Exactly one report is expected, and the exception must not leave trigger(), or the test
    // would end before this line. The "1" before the signature is what Qt's SLOT macro puts there.
    EXPECT_EQ(log.takeContexts(), std::vector<std::string>{"dispatchDocumentAction: 1documentInfoPressed()"});
    EXPECT_TRUE(window->calls.isEmpty());

    window->throwOnInfo = false;
    // The action is not enabled or connected again before this second trigger, so the recorded
    // call shows that the exception left both as they were. The list holds one entry because the
    // throwing run recorded none.
    info->trigger();
    EXPECT_EQ(window->calls, QStringList{"documentInfoPressed()"});
}

} // namespace
