/*
 * Builds the program's actions from one table and arranges them, by name, into menus added to
 * those of the base class. createActions turns each table row into a QAction and registers it;
 * createMenus later looks the same names up, so the actions must be registered before the menus
 * are built. Both methods call the base version first, because they then change actions and menus
 * that the base provides. The names tie everything together: a name spelled differently in the
 * table and in a menu list no longer refers to the same action.
 */
#include "Kinemora/Shell/ActionManager.h"

#include "Kinemora/Resources/ProgramResources.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace {

// One row of the action table. The members are filled by position and the last three have
// defaults, so a plain row stops after the slot, while a checkable row without an icon must spell
// out two null pointers to reach the final flag, as toggleSnapToGrid does.
struct ProgramAction {
    // The key for action(name) and for the menu lists; it is never translated, unlike the text.
    const char* name;
    const char* text;
    // An empty sequence, written {} in the table, means the action has no shortcut.
    QKeySequence shortcut;
    BaseActionManager::ActionType type;
    // The string Qt's SLOT macro would produce: the digit 1, then the signature without spaces. It
    // is resolved by name at run time, so the compiler does not notice a renamed slot. Null in the
    // rows that dispatch nothing, which are the submenu row and the KeysOnly rows.
    const char* slot;
    const char* icon = nullptr;
    // A shorter label for places such as tool buttons. When it is null Qt derives one from the
    // text: playFullScreen shows "Play Full Screen", whereas singleKeyFrameView sets "Single" to
    // replace "Single Key Frame View".
    const char* iconText = nullptr;
    bool checkable = false;
};

// Short names that keep the table rows readable. The type and the slot of a row belong together:
// the slots of the OnApplication rows are declared in Application, which also enables those
// actions in its adjustActions.
constexpr auto OnDocument = BaseActionManager::DocumentAction;
constexpr auto OnApplication = BaseActionManager::ApplicationAction;
constexpr auto NoDispatch = BaseActionManager::SubmenuAction;
// Rows of this type carry a shortcut but no slot, so triggering the action itself runs nothing
// named in this table.
constexpr auto KeysOnly = BaseActionManager::ShortcutAction;

// Makes the conversion from an or-ed key code explicit. The result is a sequence of one chord, so
// Ctrl | Shift | Key_I is a single press of Ctrl+Shift+I, not two presses in a row.
QKeySequence keys(int chord)
{
    return QKeySequence(chord);
}

} // namespace

ActionManager::ActionManager(QObject* parent)
    : BaseActionManager(parent)
{
}

// The cast gives null when no application object exists yet, or when the running one is a plain
// QCoreApplication, so a caller has to allow for null.
QApplication* ActionManager::application() const
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Runs in three steps: the base makes its standard actions, the table adds the program's own, and
// two of the standard actions are then adjusted. The adjustments look up "pageSetup" and "help",
// names that are not in the table, so they depend on the base call having come first.
void ActionManager::createActions()
{
    BaseActionManager::createActions();
    // Comes before the loop, whose icon paths, such as ":/images/Play.png", point into the Qt
    // resource system and not to files on disk.
    initializeProgramResources();

    // Held as plain ints so that or-ing modifiers with a key gives the one int that keys() takes.
    // On macOS Qt by default maps CTRL to the Command key and META to the Control key, so the
    // chords below follow the platform there.
    const int Ctrl = Qt::CTRL;
    const int Shift = Qt::SHIFT;
    const int Alt = Qt::ALT;
    const int Meta = Qt::META;
    // QT_TR_NOOP only marks a text for the translation tools; the lookup happens in the loop
    // below, through tr, in this class's context. Rows with a QKeySequence standard key, such as
    // ZoomIn, take the platform's own chord, while those using keys() name a fixed one. Related
    // commands differ only in modifiers: Ctrl+K applies an effect, Ctrl+Shift+K adds a key frame
    // and Meta+Ctrl+Shift+K inserts one. Before giving a row a new chord, compare it with the
    // other rows and with the framework's actions, since a shared chord is ambiguous to Qt.
    const ProgramAction actions[] = {
        {"documentInfo", QT_TR_NOOP("Document Info..."), keys(Ctrl | Qt::Key_I), OnDocument, "1documentInfoPressed()",
         ":/images/DocumentInfo.png", QT_TR_NOOP("Document Info")},
        {"gatherMedia", QT_TR_NOOP("Gather Media..."), {}, OnDocument, "1gatherMedia()"},
        {"checkMedia", QT_TR_NOOP("Check Media..."), {}, OnDocument, "1checkMedia()"},
        {"import", QT_TR_NOOP("Import..."), keys(Ctrl | Shift | Qt::Key_I), OnDocument, "1importMedia()"},
        {"showMediaFile", QT_TR_NOOP("Show Media File"), {}, OnDocument, "1showMediaFile()"},
        {"openMediaFile", QT_TR_NOOP("Open Media File"), {}, OnDocument, "1openMediaFile()"},
        {"makeMovie", QT_TR_NOOP("Make Movie..."), keys(Ctrl | Qt::Key_E), OnDocument, "1continueMakeMovie()",
         ":/images/MakeMovie.png", QT_TR_NOOP("Make Movie")},
        {"addKeyFrame", QT_TR_NOOP("Add Key Frame"), keys(Ctrl | Shift | Qt::Key_K), OnDocument, "1insertAfter()"},
        {"insertKeyFrame", QT_TR_NOOP("Insert Key Frame"), keys(Meta | Ctrl | Shift | Qt::Key_K), OnDocument,
         "1insertBefore()"},
        {"removeKeyFrame", QT_TR_NOOP("Remove Key Frame"), {}, OnDocument, "1clear()"},
        {"reverseKeyFrames", QT_TR_NOOP("Reverse Key Frames"), {}, OnDocument, "1reverseKeyFrames()"},
        {"addMarker", QT_TR_NOOP("Add Marker"), keys(Ctrl | Qt::Key_Slash), OnDocument, "1addMarker()"},
        {"motionTemplates", QT_TR_NOOP("Motion Templates..."), {}, OnDocument, "1motionTemplatesPressed()"},
        {"splitPath", QT_TR_NOOP("Split Path"), {}, OnDocument, "1split()"},
        {"joinPath", QT_TR_NOOP("Join Path"), {}, OnDocument, "1join()"},
        {"toggleSnapToGrid", QT_TR_NOOP("Snap to Grid"), keys(Meta | Ctrl | Shift | Qt::Key_G), OnApplication,
         "1toggleSnapToGrid()", nullptr, nullptr, true},
        {"zoomKeyFrame", QT_TR_NOOP("Zoom Key Frame"), keys(Ctrl | Qt::Key_Less), OnDocument, "1zoomKeyFrame()"},
        {"unzoomKeyFrame", QT_TR_NOOP("Unzoom Key Frame"), keys(Ctrl | Qt::Key_Greater), OnDocument,
         "1unzoomKeyFrame()"},
        {"alignCenters", QT_TR_NOOP("Align Centers"), {}, OnDocument, "1alignCentersPressed()"},
        {"alignSizes", QT_TR_NOOP("Align Sizes"), {}, OnDocument, "1alignSizesPressed()"},
        {"alignHorizontalCenters", QT_TR_NOOP("Align Horizontal Centers"), {}, OnDocument, "1alignHorizontalPressed()"},
        {"alignVerticalCenters", QT_TR_NOOP("Align Vertical Centers"), {}, OnDocument, "1alignVerticalPressed()"},
        {"alignLeft", QT_TR_NOOP("Align Left Edges"), {}, OnDocument, "1alignLeftPressed()"},
        {"alignRight", QT_TR_NOOP("Align Right Edges"), {}, OnDocument, "1alignRightPressed()"},
        {"alignTop", QT_TR_NOOP("Align Top Edges"), {}, OnDocument, "1alignTopPressed()"},
        {"alignBottom", QT_TR_NOOP("Align Bottom Edges"), {}, OnDocument, "1alignBottomPressed()"},
        {"addPhotoTrack", QT_TR_NOOP("Add Photo Track"), keys(Ctrl | Shift | Qt::Key_P), OnDocument,
         "1addPhotoTrack()"},
        {"applyEffect", QT_TR_NOOP("Apply Effect..."), keys(Ctrl | Qt::Key_K), OnDocument, "1applyEffect()"},
        {"editEffect", QT_TR_NOOP("Edit Effect..."), {}, OnDocument, "1editEffect()"},
        {"removeEffect", QT_TR_NOOP("Remove Effect..."), {}, OnDocument, "1removeEffect()"},
        {"groupItems", QT_TR_NOOP("Group Items"), {}, OnDocument, "1groupItems()"},
        {"ungroupItems", QT_TR_NOOP("Ungroup Items"), {}, OnDocument, "1ungroupItems()"},
        {"groupPhotos", QT_TR_NOOP("Group for Layout"), keys(Ctrl | Qt::Key_L), OnDocument, "1groupPhotos()"},
        {"rotateRight", QT_TR_NOOP("Rotate Right"), keys(Ctrl | Shift | Qt::Key_R), OnDocument,
         "1rotateRightPressed()"},
        {"rotateLeft", QT_TR_NOOP("Rotate Left"), keys(Ctrl | Shift | Qt::Key_L), OnDocument, "1rotateLeftPressed()"},
        {"flipHorizontally", QT_TR_NOOP("Flip Horizontally"), {}, OnDocument, "1flipHorizontalPressed()"},
        {"flipVertically", QT_TR_NOOP("Flip Vertically"), {}, OnDocument, "1flipVerticalPressed()"},
        {"replacePhoto", QT_TR_NOOP("Replace Photo..."), {}, OnDocument, "1replacePhoto()"},
        {"replaceMissingPhoto", QT_TR_NOOP("Replace Missing Photo..."), {}, OnDocument, "1replaceMissingPhoto()"},
        {"replaceMissingVideo", QT_TR_NOOP("Replace Missing Video..."), {}, OnDocument, "1replaceMissingVideo()"},
        {"selectNextPhoto", QT_TR_NOOP("Select Next Photo"), keys(Ctrl | Qt::Key_BracketRight), OnDocument,
         "1selectNextPhoto()"},
        {"selectPreviousPhoto", QT_TR_NOOP("Select Previous Photo"), keys(Ctrl | Qt::Key_BracketLeft), OnDocument,
         "1selectPreviousPhoto()"},
        {"addBlankImage", QT_TR_NOOP("Add Blank Image"), keys(Ctrl | Shift | Qt::Key_B), OnDocument,
         "1insertBlankImageAfter()"},
        {"insertBlankImage", QT_TR_NOOP("Insert Blank Image"), keys(Ctrl | Alt | Shift | Qt::Key_B), OnDocument,
         "1insertBlankImageBefore()"},
        {"recordAudio", QT_TR_NOOP("Record Audio"), keys(Ctrl | Qt::Key_R), OnDocument, "1recordAudio()"},
        {"addAudioTrack", QT_TR_NOOP("Add Audio Track"), keys(Ctrl | Shift | Qt::Key_A), OnDocument,
         "1addAudioTrack()"},
        {"fitPhotosToAudio", QT_TR_NOOP("Fit Photos to Audio"), keys(Ctrl | Shift | Qt::Key_F), OnDocument,
         "1fitPhotosToAudio()"},
        {"trimAudio", QT_TR_NOOP("Trim Audio"), {}, OnDocument, "1trimAudio()"},
        {"splitAudio", QT_TR_NOOP("Split Audio"), {}, OnDocument, "1splitAudio()"},
        {"replaceMissingAudio", QT_TR_NOOP("Replace Missing Audio..."), {}, OnDocument, "1replaceMissingAudio()"},
        {"addTitle", QT_TR_NOOP("Add Title"), keys(Ctrl | Shift | Qt::Key_T), OnDocument, "1addTitle()",
         ":/images/AddTitle.png", QT_TR_NOOP("Add Title")},
        {"addGraphic", QT_TR_NOOP("Add Graphic"), keys(Ctrl | Shift | Qt::Key_G), OnDocument, "1addGraphic()", nullptr,
         QT_TR_NOOP("Add Graphic")},
        {"addTitleTrack", QT_TR_NOOP("Add Title/Graphic Track"), keys(Ctrl | Alt | Qt::Key_T), OnDocument,
         "1addObjectTrack()"},
        {"labelPhotos", QT_TR_NOOP("Label Photos..."), {}, OnDocument, "1labelPhotos()"},
        {"showFonts", QT_TR_NOOP("Show Fonts..."), keys(Ctrl | Qt::Key_T), OnApplication, "1showFonts()"},
        {"bold", QT_TR_NOOP("Bold"), keys(Ctrl | Qt::Key_B), OnDocument, "1boldPressed()"},
        {"italic", QT_TR_NOOP("Italic"), keys(Ctrl | Alt | Qt::Key_I), OnDocument, "1italicPressed()"},
        {"underline", QT_TR_NOOP("Underline"), keys(Ctrl | Qt::Key_U), OnDocument, "1underlinePressed()"},
        {"normal", QT_TR_NOOP("Normal"), {}, OnDocument, "1normalPressed()"},
        {"subscript", QT_TR_NOOP("Subscript"), {}, OnDocument, "1subscriptPressed()"},
        {"superscript", QT_TR_NOOP("Superscript"), {}, OnDocument, "1superscriptPressed()"},
        {"baselineSubmenu", QT_TR_NOOP("Baseline"), {}, NoDispatch, nullptr},
        {"showColors", QT_TR_NOOP("Show Colors"), keys(Ctrl | Shift | Qt::Key_C), OnApplication, "1showColors()"},
        {"copyStyle", QT_TR_NOOP("Copy Style"), keys(Ctrl | Alt | Qt::Key_C), OnDocument, "1copyStyle()"},
        {"pasteStyle", QT_TR_NOOP("Paste Style"), keys(Ctrl | Alt | Qt::Key_V), OnDocument, "1pasteStyle()"},
        {"makeDefaultStyle", QT_TR_NOOP("Make Default Style"), {}, OnDocument, "1makeDefaultStyle()"},
        {"alignTextLeft", QT_TR_NOOP("Align Left"), keys(Ctrl | Qt::Key_BraceLeft), OnDocument, "1alignTextLeft()"},
        {"alignTextCenter", QT_TR_NOOP("Center"), keys(Ctrl | Qt::Key_Bar), OnDocument, "1alignTextCenter()"},
        {"alignTextJustify", QT_TR_NOOP("Justify"), {}, OnDocument, "1alignTextJustify()"},
        {"alignTextRight", QT_TR_NOOP("Align Right"), keys(Ctrl | Qt::Key_BraceRight), OnDocument, "1alignTextRight()"},
        {"play", QT_TR_NOOP("Play"), {}, OnDocument, "1playPreviewPressed()", ":/images/Play.png", QT_TR_NOOP("Play")},
        {"playFullScreen", QT_TR_NOOP("Play Full Screen"), keys(Ctrl | Qt::Key_G), OnDocument, "1playFullScreen()",
         ":/images/PlayFull.png"},
        {"singleKeyFrameView", QT_TR_NOOP("Single Key Frame View"), keys(Ctrl | Alt | Qt::Key_S), OnDocument,
         "1singleFrameView()", ":/images/SingleKeyFrameView.png", QT_TR_NOOP("Single"), true},
        {"multipleKeyFrameView", QT_TR_NOOP("Multiple Key Frame View"), keys(Ctrl | Alt | Qt::Key_M), OnDocument,
         "1multipleFrameView()", ":/images/MultipleKeyFrameView.png", QT_TR_NOOP("Multiple"), true},
        {"zoomIn", QT_TR_NOOP("Zoom In"), QKeySequence::ZoomIn, OnDocument, "1zoomIn()"},
        {"zoomOut", QT_TR_NOOP("Zoom Out"), QKeySequence::ZoomOut, OnDocument, "1zoomOut()"},
        {"toggleTitleSafe", QT_TR_NOOP("Title Safe"), keys(Ctrl | Alt | Shift | Qt::Key_T), OnApplication,
         "1toggleTitleSafe()", nullptr, nullptr, true},
        {"openGallerist", QT_TR_NOOP("Media Browser..."), keys(Ctrl | Qt::Key_1), OnDocument, "1openGallerist()"},
        {"openPhotoOrganizer", QT_TR_NOOP("Photo Organizer..."), keys(Ctrl | Shift | Qt::Key_O), OnDocument,
         "1openPhotoOrganizer()"},
        {"moveScrubberToBeginning",
         QT_TR_NOOP("Move Scrubber to Beginning"),
         {},
         OnDocument,
         "1beginningPreviewPressed()"},
        {"moveScrubberToEnd", QT_TR_NOOP("Move Scrubber to End"), {}, OnDocument, "1endPreviewPressed()"},
        {"moveToBeginning", QT_TR_NOOP("Move to Beginning"), QKeySequence::MoveToStartOfDocument, KeysOnly, nullptr},
        {"moveToEnd", QT_TR_NOOP("Move to End"), QKeySequence::MoveToEndOfDocument, KeysOnly, nullptr},
        {"moveToStartOfLine", QT_TR_NOOP("Move to Start of Line"), QKeySequence::MoveToStartOfLine, KeysOnly, nullptr},
        {"moveToEndOfLine", QT_TR_NOOP("Move to End of Line"), QKeySequence::MoveToEndOfLine, KeysOnly, nullptr},
        {"moveUp", QT_TR_NOOP("Move Up"), QKeySequence::MoveToPreviousLine, KeysOnly, nullptr},
        {"moveDown", QT_TR_NOOP("Move Down"), QKeySequence::MoveToNextLine, KeysOnly, nullptr},
        {"moveLeft", QT_TR_NOOP("Move Left"), QKeySequence::MoveToPreviousChar, KeysOnly, nullptr},
        {"moveRight", QT_TR_NOOP("Move Right"), QKeySequence::MoveToNextChar, KeysOnly, nullptr},
        {"showKeyFrames", QT_TR_NOOP("Key Frames"), {}, OnDocument, "1showKeyFrames()", nullptr, nullptr, true},
    };
    // The table is local and gone after this method; what lasts are the QAction objects and the
    // strings copied into them.
    for (const ProgramAction& entry : actions) {
        // The manager is the parent, so the actions are deleted together with it. The text is
        // translated once, here, so a translator installed later does not change it.
        auto* made = new QAction(tr(entry.text), this);
        made->setShortcut(entry.shortcut);
        // A tick can be shown only on a checkable action. Setting it is left to others:
        // Application::adjustActions does so for toggleSnapToGrid and toggleTitleSafe.
        made->setCheckable(entry.checkable);
        if (entry.icon)
            made->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        // Independent of the icon: addGraphic has a label but no icon, and playFullScreen an icon
        // but no label.
        if (entry.iconText)
            made->setIconText(tr(entry.iconText));
        // Last, once the action is fully set up. From here on it can be found by its name, which
        // is what createMenus relies on.
        registerAction(made, QString::fromLatin1(entry.name), entry.slot, entry.type);
    }

    // The framework's Page Setup, never enabled here, gives Ctrl+Shift+P up to Add Photo Track: a chord
    // two actions share fires neither.
    if (QAction* pageSetup = action(QStringLiteral("pageSetup")))
        pageSetup->setShortcut(QKeySequence());

    // This action comes from the base and keeps its text, shortcut and slot; only its icon and
    // short label are set here. The test skips the step when no action has that name.
    if (QAction* help = action(QStringLiteral("help"))) {
        help->setIcon(QIcon(QStringLiteral(":/images/Help.png")));
        help->setIconText(tr("Help"));
    }
}

// Extends the base class's File, Edit and Window menus and adds Photo, Audio, Title and View. The
// three helpers below differ in where they put things: at the end of a menu, before a named entry,
// or on the bar before Window. Entries appear in the order of their lists, so moving a name in a
// list moves it in the menu.
void ActionManager::createMenus(QMenuBar* menu_bar)
{
    // Needed first: the code below uses the "file", "edit" and "window" menus without testing for
    // null.
    BaseActionManager::createMenus(menu_bar);

    // An empty name stands for a separator.
    const auto append = [this](QMenu* menu, const QStringList& names) {
        for (const QString& name : names) {
            if (name.isEmpty())
                menu->addSeparator();
            else
                menu->addAction(action(name));
        }
    };
    // Each entry goes directly before the anchor and so after the one inserted just before it,
    // which keeps the list order. With the list {A, B} and the anchor X the menu reads A, B, X. Qt
    // appends instead when the anchor is null.
    const auto insertBefore = [this](QMenu* menu, const QString& anchorName, const QStringList& names) {
        QAction* anchor = action(anchorName);
        for (const QString& name : names) {
            if (name.isEmpty())
                menu->insertSeparator(anchor);
            else
                menu->insertAction(anchor, action(name));
        }
    };
    // The Window menu stays to the right of the menus made here. Since each new menu goes directly
    // before it, the order of the calls is the order on the bar: Photo, Audio, Title, View,
    // Window.
    const auto barMenuBeforeWindow = [this, menu_bar](const QString& name, const QString& title) {
        QMenu* made = createMenu(name, title);
        menu_bar->insertMenu(menu(QStringLiteral("window"))->menuAction(), made);
        return made;
    };

    // The list ends with a separator, which divides Make Movie from the Print entry that follows
    // it.
    insertBefore(menu(QStringLiteral("file")), QStringLiteral("print"),
                 {"documentInfo", "", "gatherMedia", "", "checkMedia", "", "import", "", "showMediaFile",
                  "openMediaFile", "", "makeMovie", ""});

    QMenu* edit = menu(QStringLiteral("edit"));
    // The leading separator divides these entries from the standard ones already in the menu, and
    // the trailing one sets off the Align submenu added next. Qt by default draws neighbouring
    // separators as one and hides those at either end of a menu, so an extra one does no harm.
    append(edit,
           {"", "addKeyFrame", "insertKeyFrame", "removeKeyFrame", "", "zoomKeyFrame", "unzoomKeyFrame", "",
            "reverseKeyFrames", "", "addMarker", "", "motionTemplates", "", "splitPath", "joinPath", "",
            "toggleSnapToGrid", ""});
    QMenu* align = createMenu(QStringLiteral("alignSubmenu"), tr("Align"));
    // Makes the submenu an entry of Edit, at the position reached so far. Its own entries can be
    // filled in afterwards, because the menu is attached as an object and not copied.
    edit->addMenu(align);
    append(align,
           {"alignCenters", "alignHorizontalCenters", "alignVerticalCenters", "alignLeft", "alignRight", "alignTop",
            "alignBottom", "alignSizes"});

    append(barMenuBeforeWindow(QStringLiteral("photo"), tr("Photo")),
           {"groupPhotos", "", "rotateRight", "rotateLeft", "flipHorizontally", "flipVertically", "", "replacePhoto",
            "replaceMissingPhoto", "", "replaceMissingVideo", "", "selectNextPhoto", "selectPreviousPhoto", "",
            "addBlankImage", "insertBlankImage"});

    append(barMenuBeforeWindow(QStringLiteral("audio"), tr("Audio")),
           {"recordAudio", "", "addAudioTrack", "", "fitPhotosToAudio", "", "trimAudio", "splitAudio", "",
            "replaceMissingAudio"});

    // Kept in a variable because this menu is filled in two parts, with the Baseline submenu
    // between them.
    QMenu* title = barMenuBeforeWindow(QStringLiteral("title"), tr("Title"));
    append(title,
           {"addTitle", "addGraphic", "", "addTitleTrack", "", "labelPhotos", "", "showFonts", "bold", "italic",
            "underline", ""});
    QMenu* baseline = createMenu(QStringLiteral("baselineSubmenu"), tr("Baseline"));
    // Has to stay between the two append calls: addMenu puts the submenu at the current end, here
    // after Underline and before Show Colors.
    title->addMenu(baseline);
    append(title,
           {"", "showColors", "", "copyStyle", "pasteStyle", "", "makeDefaultStyle", "", "alignTextLeft",
            "alignTextCenter", "alignTextJustify", "alignTextRight"});
    append(baseline, {"normal", "subscript", "superscript"});

    append(barMenuBeforeWindow(QStringLiteral("view"), tr("View")),
           {"play", "playFullScreen", "", "singleKeyFrameView", "multipleKeyFrameView", "", "zoomIn", "zoomOut", "",
            "toggleTitleSafe"});

    // These entries and their closing separator go above the standard "bringAllToFront" entry.
    // showKeyFrames is a checkable row, so its entry can carry a tick.
    insertBefore(menu(QStringLiteral("window")), QStringLiteral("bringAllToFront"),
                 {"openGallerist", "openPhotoOrganizer", "showKeyFrames", ""});
}
