// The title pane: which selections it takes, the editor of one title (a typed edit and each style command
// one undo step, re-filling that keeps the editor), the direct edits of several titles, copying, pasting
// and the default style, and the style clipboard that holds nothing readable.
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Preferences/Preferences.h"

#include "ObjectPaneTestSupport.h"

#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using TitlePtr = std::shared_ptr<MF::NewTitleClip>;

// Runs the title pane over three titles on one object track, mostly by selecting clips, filling
// the pane and calling its commands as a button or menu would. A single title is edited through
// the pane's text editor, where the editor's selection decides what a character command touches;
// several titles leave the editor empty and are changed directly. Results are read back from the
// titles and not from the editor, and the document's text before and after a command shows whether
// it made one undo step or no edit.
class TitlePane : public ObjectPaneTest {
protected:
    // Hello and Third have weight 50 and World 75, so Bold has something to do in both directions.
    // The history starts after the titles are added, which keeps their adding out of the undo
    // steps that the tests expect.
    void SetUp() override
    {
        ObjectPaneTest::SetUp();
        objects = model->addObjectTrack();
        hello = putTitle(0, "Hello", 50);
        world = putTitle(5, "World", 75);
        third = putTitle(10, "Third", 50);
        pane = window->titleInspector();
        startUndoHistory();
    }

    // The text is built in a QTextDocument so that weight and size are set explicitly on the
    // characters. A check against 50, 75 or 24 then does not depend on the default font.
    TitlePtr putTitle(float start, const QString& words, int weight)
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat format;
        format.setFontWeight(weight);
        format.setFontPointSize(24);
        cursor.insertText(words, format);
        const auto title = std::make_shared<MF::NewTitleClip>(Orbel::Graphics::makeAttributedString(&document),
                                                              Orbel::geometry::Point(0.5f, 0.5f), MF::MediaTime(4),
                                                              MF::MediaTime(0), MF::MediaTime(0));
        // As Add Title leaves it: the editor opens with all of the text selected.
        title->setSelectedRange(Orbel::Graphics::AttributedStringRange(0, title->title().length()));
        addObjectClip(title, start);
        return title;
    }

    // The pane is filled here by hand, with the expectation that filling changes no title. Each
    // test can therefore take its "before" text after this call.
    void select(const std::vector<std::shared_ptr<MF::NewObjectClip>>& clips)
    {
        selectObjectClips(clips);
        inspectWithoutEdit(*pane);
    }

    // The format of the title's character at the position (1: the first).
    static QTextCharFormat charFormatOf(const MF::NewTitleClip& title, int position = 1)
    {
        QTextCursor cursor(Orbel::Graphics::getQTextDocument(title.title()).get());
        // QTextCursor::charFormat() describes the character before the cursor, so position 1 is
        // the first character. Most tests pass 2, which is a character inside the word.
        cursor.setPosition(position);
        return cursor.charFormat();
    }

    static Qt::Alignment alignmentOf(const MF::NewTitleClip& title)
    {
        // Reads the first paragraph only, which is enough for titles of one line.
        return Orbel::Graphics::getQTextDocument(title.title())->begin().blockFormat().alignment();
    }

    void selectAllInEditor() { pane->textField()->selectAll(); }

    TitlePtr hello;
    TitlePtr world;
    TitlePtr third;
    TitleInspector* pane = nullptr;
};

TEST_F(TitlePane, TakesSelectionsOfTitlesOnlyAndShowsItsTextTabFirst)
{
    EXPECT_EQ(pane->identifier(), "title");
    ASSERT_EQ(pane->tabs()->count(), 3);
    EXPECT_EQ(pane->tabs()->tabText(0), "Text");
    EXPECT_EQ(pane->tabs()->tabText(1), "Timing");
    EXPECT_EQ(pane->tabs()->tabText(2), "Effect");
    EXPECT_EQ(pane->tabs()->currentIndex(), 0);
    QStringList buttons;
    // Buttons without text are passed over. Equal minimum and maximum widths mean that the layout
    // can neither stretch nor squeeze the others.
    for (QPushButton* button : pane->textPage()->findChildren<QPushButton*>())
        if (!button->text().isEmpty()) {
            buttons << button->text();
            EXPECT_GE(button->maximumWidth(), 160);
            EXPECT_EQ(button->minimumWidth(), button->maximumWidth());
        }
    EXPECT_EQ(buttons, QStringList({"Colors...", "Font...", "Shadow...", "Background..."}));

    const auto graphic = addGraphic(20, 1.0f, L"/pictures/badge.svg");
    const struct {
        const char* what;
        std::vector<std::shared_ptr<MF::NewObjectClip>> selected;
        bool handled;
    } cases[] = {
        {"nothing", {}, false},
        {"one title", {hello}, true},
        {"two titles", {hello, world}, true},
        {"a title and a graphic", {hello, graphic}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handlesObjectClips(*pane, c.selected), c.handled) << c.what;
    // The conversion is more lenient than the pane: it drops the graphic and keeps the title,
    // where the pane refuses the pair.
    TitleInspector::TitleClipSet titles;
    titleClipsFromObjectClips(titles, {hello, graphic});
    EXPECT_EQ(titles, TitleInspector::TitleClipSet{hello});

    select({hello});
    EXPECT_EQ(pane->textField()->toPlainText(), "Hello");
    // findText() gives -1 for a name that the menu lacks.
    EXPECT_GE(pane->effectTypeMenu()->findText("Typewriter"), 0);
    select({hello, world});
    EXPECT_TRUE(pane->textField()->toPlainText().isEmpty()) << "several titles leave the editor empty";
}

TEST_F(TitlePane, EachCharacterCommandOnTheEditorsSelectionIsOneUndoStep)
{
    // Weight 63 lies between the 50 and 75 that Bold switches between. It counts as bold already,
    // so the command takes it down to 50.
    const TitlePtr between = putTitle(20, "Medium", 63);
    startUndoHistory();
    const struct {
        const char* what;
        TitlePtr title;
        std::function<void()> command;
        std::function<bool(const QTextCharFormat&)> holds;
    } cases[] = {
        {"bold on weight 63", between, [&] { pane->boldPressed(); },
         [](const QTextCharFormat& f) { return f.fontWeight() == 50; }},
        {"bold on weight 50", hello, [&] { pane->boldPressed(); },
         [](const QTextCharFormat& f) { return f.fontWeight() == 75; }},
        {"bold on weight 75", world, [&] { pane->boldPressed(); },
         [](const QTextCharFormat& f) { return f.fontWeight() == 50; }},
        {"italic", hello, [&] { pane->italicPressed(); }, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"underline", hello, [&] { pane->underlinePressed(); },
         [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {"subscript", hello, [&] { pane->subscriptPressed(); },
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        {"superscript", hello, [&] { pane->superscriptPressed(); },
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
    };
    // Each command is undone before the next runs, so the cases that share Hello start from the
    // same plain text. Without the undo, superscript would start from subscripted text and italic
    // from bold.
    for (const auto& c : cases) {
        select({c.title});
        // Filling comes before selecting in the editor, because filling can replace the editor's
        // text and cursor.
        selectAllInEditor();
        // Taken after the selecting, so that the step measured holds the command and nothing else.
        const QByteArray before = text();
        c.command();
        EXPECT_TRUE(c.holds(charFormatOf(*c.title, 2))) << c.what;
        expectOneUndoStepFrom(before);
        model->undo();
        startUndoHistory();
    }

    // Subscript then Normal returns the text to the baseline; Outline changes nothing.
    select({hello});
    selectAllInEditor();
    pane->subscriptPressed();
    pane->normalPressed();
    EXPECT_EQ(charFormatOf(*hello, 2).verticalAlignment(), QTextCharFormat::AlignNormal);
    // Taken once the text is back on the baseline, so the comparison covers Outline alone.
    const QByteArray styled = text();
    pane->outlinePressed();
    EXPECT_EQ(text(), styled);
}

TEST_F(TitlePane, ACommandWithoutASelectionInTheEditorChangesNoTitle)
{
    select({hello});
    // textCursor() returns a copy, so the moved cursor has to be set again. Moving it without
    // KeepAnchor drops the selection and leaves a bare insertion point after "He".
    QTextCursor cursor = pane->textField()->textCursor();
    cursor.setPosition(2);
    pane->textField()->setTextCursor(cursor);
    const QByteArray before = text();
    pane->boldPressed();
    pane->italicPressed();
    // The three swatches colour the editor, not the title, so they must leave the document alone
    // as well.
    pane->editingBackgroundBlack();
    pane->editingBackgroundGrey();
    pane->editingBackgroundWhite();
    expectNoEditSince(before);
    // Bold still has an effect without a selection: it changes the format at the insertion point
    // from 50 to 75, which stays in the editor until something is typed.
    EXPECT_EQ(pane->textField()->fontWeight(), 75) << "the next typed text is bold";
}

TEST_F(TitlePane, ATypedEditIsOneUndoStepThatRestoresTextAndSelection)
{
    select({hello});
    QTextCursor cursor = pane->textField()->textCursor();
    cursor.setPosition(1);
    // Anchor at 1 and cursor at 3 select "el". Typing "a" over it turns "Hello" into "Halo" and
    // leaves the cursor at 2.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    pane->textField()->setTextCursor(cursor);
    // Kept to compare by identity: a re-fill that swapped the document would lose the typing
    // position even if the text were the same.
    QTextDocument* editorDocument = pane->textField()->document();

    const QByteArray before = text();
    QTest::keyClicks(pane->textField(), "a");
    EXPECT_EQ(hello->title().string().wstring(), L"Halo");
    // Filled again while typing, the editor keeps its document and cursor.
    pane->inspectSelection(window->selection());
    // The title already holds what the editor shows, so the re-fill has nothing to replace.
    EXPECT_EQ(pane->textField()->document(), editorDocument);
    EXPECT_EQ(pane->textField()->textCursor().position(), 2);

    EXPECT_EQ(hello->selectedRange().location, 2u) << "the title keeps the editor's cursor";
    // Measured after the re-fill, so this also shows that filling in the middle of typing adds no
    // step of its own.
    expectOneUndoStepFrom(before);

    // Undone, the editor shows the text and the selection the title held before the edit.
    model->undo();
    pane->inspectSelection(window->selection());
    EXPECT_EQ(pane->textField()->toPlainText(), "Hello");
    // The whole word from 0 to 5 is the range that putTitle() gave the title. The selection from 1
    // to 3 was made in the editor alone and does not come back.
    EXPECT_EQ(pane->textField()->textCursor().selectionStart(), 0);
    EXPECT_EQ(pane->textField()->textCursor().selectionEnd(), 5);
}

TEST_F(TitlePane, TypingWhileTwoTitlesAreSelectedChangesNone)
{
    // With two titles the editor belongs to neither. Keys typed into it, and Bold, which works on
    // its selection, have no title to go to, unlike alignment, font and colour, which are applied
    // to several titles directly.
    select({hello, world});
    const QByteArray before = text();
    QTest::keyClicks(pane->textField(), "typed");
    pane->boldPressed();
    expectNoEditSince(before);
}

TEST_F(TitlePane, TheEditorsBackgroundIsTheSwatchItsTextReadsOnUntilOneIsClicked)
{
    // Builds the complete style sheet, since the expectations compare the whole string and not
    // just the colour name.
    const auto background = [](const char* colour) {
        return QStringLiteral("* QTextEdit { background-color: %1; }").arg(QLatin1String(colour));
    };
    struct Case {
        const char* what;
        QColor colour;
        const char* background;
    };
    // Light text gets the black swatch and dark text the white one. The first colour also has an
    // alpha of 230, which must survive the way into the title and back.
    const Case cases[] = {
        {"the default title colour, cream and slightly translucent", QColor(255, 237, 207, 230), "black"},
        {"dark blue", QColor(20, 30, 120), "white"},
        {"dark red", QColor(120, 0, 0), "white"},
        {"yellow", QColor(Qt::yellow), "black"},
    };
    select({hello});
    EXPECT_EQ(pane->textField()->styleSheet(), background("white")) << "plain text";
    for (const Case& c : cases) {
        selectAllInEditor();
        // Set through the editor, as a user's change would be. The title must take the colour, and
        // the background must follow without another fill.
        pane->textField()->setTextColor(c.colour);
        EXPECT_EQ(charFormatOf(*hello).foreground().color(), c.colour) << c.what;
        EXPECT_EQ(pane->textField()->styleSheet(), background(c.background)) << c.what;
    }

    // Another title's text is shown on its own background; a chosen swatch stays for every title.
    selectAllInEditor();
    // Hello ends up cream, which calls for black, so the white expected for World shows that the
    // background is chosen afresh for each title.
    pane->textField()->setTextColor(QColor(255, 237, 207, 230));
    select({world});
    EXPECT_EQ(pane->textField()->styleSheet(), background("white"));
    // From here on the choice is fixed. Grey stays for cream text, which would otherwise get
    // black, and for black text, which would otherwise get white.
    pane->editingBackgroundGrey();
    select({hello});
    EXPECT_EQ(pane->textField()->styleSheet(), background("grey"));
    selectAllInEditor();
    pane->textField()->setTextColor(Qt::black);
    EXPECT_EQ(pane->textField()->styleSheet(), background("grey"));
}

TEST_F(TitlePane, AligningIsOneUndoStepForOneTitleAndForSeveral)
{
    select({hello, world});
    QByteArray before = text();
    pane->alignTextRight();
    // The mask removes the vertical flags that an alignment may carry, leaving the horizontal part
    // to compare.
    EXPECT_EQ(alignmentOf(*hello) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(alignmentOf(*world) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(alignmentOf(*third) & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << "only the selected titles";
    expectOneUndoStepFrom(before);
    // Hello has to be left-aligned again, so that centring it below is a change of its own.
    model->undo();
    startUndoHistory();

    // One title goes through the editor and several are changed directly; both ways must end in a
    // single step.
    select({hello});
    before = text();
    pane->alignTextCenter();
    EXPECT_EQ(alignmentOf(*hello) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    expectOneUndoStepFrom(before);
}

TEST_F(TitlePane, CopyStyleWithNothingSelectedInTheEditorSelectsAllAndPasteGivesItToThreeTitlesInOneStep)
{
    // The shadow belongs to the title and not to its characters, so it is set on the clip. The
    // copied style has to carry both kinds.
    hello->setShadowEnabled(true);
    hello->setShadowColor(Orbel::Graphics::Color(1, 0, 0, 1));
    hello->setShadowDistance(6);
    select({hello});
    selectAllInEditor();
    pane->boldPressed();
    pane->italicPressed();
    pane->alignTextCenter();
    QTextCursor cursor = pane->textField()->textCursor();
    // Leaves the formatted text without a selection, the case in which Copy Style has to select
    // the text itself.
    cursor.clearSelection();
    pane->textField()->setTextCursor(cursor);
    // The styling above is setup. With a new history, canUndo() below tells whether copying alone
    // recorded anything.
    startUndoHistory();

    pane->copyStyle();
    EXPECT_EQ(pane->textField()->textCursor().selectedText(), "Hello") << "Copy Style selected all";
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat("data/knm-text-style"));
    // The style travels as XML in UTF-8 under its own format name, so it can be read back without
    // the pane.
    const MF::CharacterStyle copied(QString::fromUtf8(data->data("data/knm-text-style")));
    EXPECT_TRUE(copied.hasShadowColor());
    EXPECT_FALSE(model->canUndo()) << "copying changes no title";

    // The source is among the targets and must not get in the way of the single step. World is
    // bold from the start, so for the weight it is Third that shows the change; italics, alignment
    // and shadow are new to both.
    select({world, third, hello});
    const QByteArray before = text();
    pane->pasteStyle();
    for (const auto& title : {world, third}) {
        EXPECT_EQ(charFormatOf(*title, 2).fontWeight(), 75);
        EXPECT_TRUE(charFormatOf(*title, 2).fontItalic());
        EXPECT_EQ(alignmentOf(*title) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << "the alignment goes too";
        EXPECT_TRUE(title->shadowEnabled());
        EXPECT_EQ(title->shadowColor(), Orbel::Graphics::Color(1, 0, 0, 1));
        EXPECT_FLOAT_EQ(title->shadowDistance(), 6);
    }
    expectOneUndoStepFrom(before);
}

TEST_F(TitlePane, AStyleClipboardThatHoldsNothingReadableChangesNothing)
{
    // The three cases fail at different stages: a readable style under the wrong format, the right
    // format with text that does not parse, and XML that parses but sets nothing. Each is a
    // function because the clipboard takes ownership of the data it is given, and every case runs
    // twice.
    const struct {
        const char* what;
        std::function<QMimeData*()> data;
    } cases[] = {
        {"another flavour",
         [] {
             auto* d = new QMimeData;
             d->setText("<text-style><font-weight>75</font-weight></text-style>");
             return d;
         }},
        {"no XML",
         [] {
             auto* d = new QMimeData;
             d->setData("data/knm-text-style", "not a style <<");
             return d;
         }},
        {"an empty style",
         [] {
             auto* d = new QMimeData;
             d->setData("data/knm-text-style", "<text-style>\n</text-style>\n");
             return d;
         }},
    };
    // One title and several titles are pasted to in different ways, so both are tried with each
    // clipboard.
    for (const auto& selected : std::vector<std::vector<std::shared_ptr<MF::NewObjectClip>>>{{hello}, {hello, world}}) {
        for (const auto& c : cases) {
            select(selected);
            // Gives the paste a target in the editor. Without a selection, an unchanged title
            // would prove little.
            selectAllInEditor();
            QGuiApplication::clipboard()->setMimeData(c.data());
            const QByteArray before = text();
            pane->pasteStyle();
            expectNoEditSince(before);
            // Size 24 is what putTitle() set; a paste that applied the defaults of an empty style
            // would show here.
            EXPECT_EQ(charFormatOf(*hello, 2).fontPointSize(), 24) << c.what;
        }
    }
}

TEST_F(TitlePane, MakeDefaultStyleStoresTheTitlesStyleInThePreferences)
{
    // The preferences are shared by the whole process, so the earlier style is kept, and it is put
    // back as soon as the new one has been read, ahead of the checks.
    const MF::CharacterStyle kept = Preferences::instance()->titleAttributes();
    // Weight 75 comes from World's text and blur 7 from the clip, so the stored style must have
    // gathered both.
    world->setShadowBlur(7);
    select({world});
    pane->makeDefaultStyle();
    const MF::CharacterStyle stored = Preferences::instance()->titleAttributes();
    Preferences::instance()->setTitleAttributes(kept);
    EXPECT_EQ(stored.textCharFormat().fontWeight(), 75);
    // titleShadowInfo() fills all five variables; the blur is the one given a distinct value
    // above.
    bool enabled = false;
    float angle = 0, distance = 0, blur = 0;
    Orbel::Graphics::Color color;
    stored.titleShadowInfo(enabled, angle, distance, blur, color);
    EXPECT_FLOAT_EQ(blur, 7);
    // Afterwards the whole text stands selected in the editor.
    EXPECT_EQ(pane->textField()->textCursor().selectedText(), "World");
}

TEST_F(TitlePane, FontAndColourGoToEveryTitleOfSeveralInOneStep)
{
    // Third stays out of the selection and keeps its 24 points, which shows that the change stops
    // at the selected titles.
    select({hello, world});
    QFont font("Sans");
    font.setPointSize(40);
    QByteArray before = text();
    pane->fontChanged(font);
    EXPECT_EQ(charFormatOf(*hello, 2).font().pointSize(), 40);
    EXPECT_EQ(charFormatOf(*world, 2).font().pointSize(), 40);
    EXPECT_EQ(charFormatOf(*third, 2).font().pointSize(), 24);
    expectOneUndoStepFrom(before);
    // Takes the font back, so that the colour is measured as a step of its own.
    model->undo();
    startUndoHistory();

    before = text();
    pane->colorChanged(Qt::blue);
    EXPECT_EQ(charFormatOf(*world, 2).foreground().color(), QColor(Qt::blue));
    expectOneUndoStepFrom(before);
}

// The title's box in a 16:9 movie 720 high, y up.
Orbel::geometry::Rectangle boxInMovie(const MF::NewTitleClip& title)
{
    // The box comes out in pixels of this rectangle, the coordinates that liesInsideMovie()
    // compares with.
    return title.calculateFrameForDestinationRect(Orbel::geometry::Rectangle(0, 0, 1280, 720));
}

// Allows half a pixel beyond each edge, so rounding in the text layout does not count as leaving
// the picture. A box ending at 1280.4 is inside, one ending at 1281 is not.
bool liesInsideMovie(const MF::NewTitleClip& title)
{
    const Orbel::geometry::Rectangle box = boxInMovie(title);
    return box.origin.x() >= -0.5f && box.origin.y() >= -0.5f && box.origin.x() + box.size.width <= 1280.5f
        && box.origin.y() + box.size.height <= 720.5f;
}

TEST_F(TitlePane, ALargerFontOrAPastedStyleKeepsEachOfSeveralTitlesInsideThePictureInOneStep)
{
    // Hello by the right edge, World by the top; Third already crosses the left edge and is left there.
    hello->setLocation(Orbel::geometry::Point(0.85f, 0.5f));
    // In pixels, Hello is placed at 0.85 * 1280 = 1088 across, World at 0.9 * 720 = 648 up and
    // Third at 12.8 across. The first two fit at 24 points with little room to grow.
    world->setLocation(Orbel::geometry::Point(0.5f, 0.9f));
    third->setLocation(Orbel::geometry::Point(0.01f, 0.5f));
    // The starting positions depend on how wide the font draws, so they are asserted first; the
    // message gives origin and extent for when a font does not fit.
    ASSERT_TRUE(liesInsideMovie(*hello)) << boxInMovie(*hello).origin.x() << " + " << boxInMovie(*hello).size.width;
    ASSERT_TRUE(liesInsideMovie(*world)) << boxInMovie(*world).origin.y() << " + " << boxInMovie(*world).size.height;
    ASSERT_FALSE(liesInsideMovie(*third));
    startUndoHistory();
    select({hello, world, third});

    // Both ways double the size from 24 to 48 points, one through the font command and one through
    // a pasted style that sets just the size.
    const std::function<void()> changes[] = {
        [&] {
            QFont font("Sans");
            font.setPointSize(48);
            pane->fontChanged(font);
        },
        [&] {
            QTextCharFormat large;
            large.setFontPointSize(48);
            auto* styleData = new QMimeData;
            styleData->setData("data/knm-text-style", MF::CharacterStyle(large, QTextBlockFormat()).toXml().toUtf8());
            QGuiApplication::clipboard()->setMimeData(styleData, QClipboard::Clipboard);
            pane->pasteStyle();
        },
    };
    for (const auto& change : changes) {
        const QByteArray before = text();
        // Read anew for each change, after the undo of the one before.
        const float thirdX = third->location().x();
        change();
        // Shows that the text really grew. If it had stayed at 24 points, the titles would lie
        // inside without having been moved.
        ASSERT_EQ(charFormatOf(*hello, 2).font().pointSize(), 48);
        EXPECT_TRUE(liesInsideMovie(*hello)) << boxInMovie(*hello).origin.x() << " + " << boxInMovie(*hello).size.width;
        EXPECT_TRUE(liesInsideMovie(*world))
            << boxInMovie(*world).origin.y() << " + " << boxInMovie(*world).size.height;
        // A title that was outside before the change is not pulled in, so its position must stay
        // as it was placed.
        EXPECT_FLOAT_EQ(third->location().x(), thirdX);
        // The larger text and the move back into the picture belong together: one undo reverses
        // both.
        expectOneUndoStepFrom(before);
        // Puts sizes and positions back, so the second change starts with the same titles near the
        // same edges.
        model->undo();
        startUndoHistory();
    }
}

} // namespace

namespace {

TEST_F(TitlePane, TheWindowOffersTheTextStylesWhileATitleIsSelectedAndPassesThemToThePane)
{
    const auto badge = addGraphic(20, 1.0f, L"/pictures/badge.svg");
    const auto logo = addGraphic(30, 1.0f, L"/pictures/badge.svg");
    startUndoHistory();
    // These names are looked up among the actions that the window enables. Outline is absent here,
    // though its slot is checked further down.
    const QStringList styles = {
        "bold",          "italic",     "underline",        "normal",        "subscript",       "superscript",
        "copyStyle",     "pasteStyle", "makeDefaultStyle", "alignTextLeft", "alignTextCenter", "alignTextJustify",
        "alignTextRight"};
    // One title in the selection is enough for the styles to be offered, even beside a graphic,
    // where the title pane itself refuses the selection.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<MF::NewObjectClip>> selected;
        bool offered;
    } cases[] = {
        {"a title", {hello}, true},
        {"a title and a graphic", {hello, badge}, true},
        {"graphics only", {badge, logo}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        selectObjectClips(c.selected);
        const QStringList enabled = window->actionsToEnable();
        for (const QString& name : styles)
            EXPECT_EQ(enabled.contains(name), c.offered) << c.what << ": " << name.toStdString();
    }
    // indexOfSlot() gives -1 for an unknown slot, and an index below methodOffset() means one
    // inherited from a base class. The comparison therefore asks that the window declares each
    // slot itself.
    for (const char* slot :
         {"boldPressed()", "italicPressed()", "underlinePressed()", "outlinePressed()", "normalPressed()",
          "subscriptPressed()", "superscriptPressed()", "copyStyle()", "pasteStyle()", "makeDefaultStyle()",
          "alignTextLeft()", "alignTextCenter()", "alignTextJustify()", "alignTextRight()"})
        EXPECT_GE(window->metaObject()->indexOfSlot(slot), DocumentWindow::staticMetaObject.methodOffset()) << slot;

    // With a title and a graphic selected the dock shows neither pane, yet Bold reaches the title's text.
    shown().removeAllSelections();
    // Selects without filling the pane, unlike select(), so the command below finds an editor that
    // has not been given this title yet.
    shown().toggleSelectionOfObjectClip(hello);
    shown().toggleSelectionOfObjectClip(badge);
    const QByteArray before = text();
    // Called by name, as an action connected to the slot would reach it. Window and caller share a
    // thread, so it has run by the time the call returns.
    QMetaObject::invokeMethod(window, "boldPressed");
    EXPECT_EQ(pane->textField()->toPlainText(), "Hello") << "the editor took the title's text first";
    // Hello opens with all of its text selected, as putTitle() left it, so Bold has characters to
    // change from 50 to 75.
    EXPECT_EQ(charFormatOf(*hello, 2).fontWeight(), 75);
    // World started at 75, and Bold would have taken it to 50.
    EXPECT_EQ(charFormatOf(*world, 2).fontWeight(), 75) << "unchanged";
    expectOneUndoStepFrom(before);
}

} // namespace
