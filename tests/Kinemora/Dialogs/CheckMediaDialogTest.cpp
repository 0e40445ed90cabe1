// The Missing Media Manager: its layout, Locate's file dialog for each kind of media, the folder it
// remembers, and OK, which repairs the document in one undo step, or Cancel, which changes nothing.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "DocumentSupport.h"
#include "Kinemora/Dialogs/CheckMediaDialog.h"
#include "Kinemora/Dialogs/MissingMediaModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MediaFileSupport.h"
#include "MissingMediaReferences.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "SettingsTestSupport.h"
#include "Support/TemporaryFolder.h"

using Kinemora::Testing::mediaFilePath;
using Kinemora::Testing::mediaFileURL;
using Kinemora::Testing::mediaReferences;
using Orbel::MotionFramework::MediaReference;

namespace {

// Each test gets a fresh folder and document, and calls open once it has prepared both. The dialog
// receives the document that model points to at that moment, so a test that replaces model must do
// so before open.
class CheckMediaDialogTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    // May be called repeatedly. The assignment destroys the previous dialog with its child
    // widgets, so the view and the buttons have to be fetched anew afterwards.
    void open(const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& missing)
    {
        references = missing;
        dialog = std::make_unique<CheckMediaDialog>(nullptr, model, missing);
    }
    // Sets the current index, as a click on the row would, and relies on the view selecting whole
    // rows.
    void select(int row) { dialog->dataView()->setCurrentIndex(dialog->missingMediaModel()->index(row, 0)); }
    QDialogButtonBox* buttons() const { return dialog->findChild<QDialogButtonBox*>(); }

    Kinemora::Testing::TemporaryFolder folder;
    std::shared_ptr<DocumentModel> model = Kinemora::Testing::newDocument();
    std::shared_ptr<Orbel::MotionFramework::MediaReferences> references;
    // Declared last and so destroyed first, while the document, the references and the folder
    // still exist.
    std::unique_ptr<CheckMediaDialog> dialog;
};

TEST_F(CheckMediaDialogTest, IsBuiltAsTheManagerWithItsListLocateAndButtons)
{
    // The file is never written, so the reference really points at nothing.
    open(mediaReferences({{folder.filePath("a.jpg"), MediaReference::MEDIA_ROLE_IMAGE}}));
    EXPECT_EQ(dialog->windowTitle(), "Missing Media Manager");
    EXPECT_TRUE(dialog->isSizeGripEnabled());
    EXPECT_EQ(dialog->dataView()->objectName(), "dataView");
    EXPECT_FALSE(dialog->dataView()->rootIsDecorated());
    EXPECT_TRUE(dialog->dataView()->alternatingRowColors());
    EXPECT_EQ(dialog->dataView()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(dialog->dataView()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(dialog->dataView()->isSortingEnabled());
    EXPECT_EQ(dialog->dataView()->model(), dialog->missingMediaModel());
    EXPECT_GE(dialog->dataView()->parentWidget()->minimumWidth(), 320);
    EXPECT_EQ(dialog->locateButton()->text(), "Locate...");
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(buttons(), nullptr);
    EXPECT_EQ(buttons()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The label is looked up by its full text, so its place in the layout does not matter.
    bool labelled = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labelled = labelled
            || label->text()
                == "Please locate missing media by clicking on individual items and then clicking the Locate button.";
    EXPECT_TRUE(labelled);
}

TEST_F(CheckMediaDialogTest, LocateOffersTheFilesAndFolderOfTheKindAndRemembersTheChosenFolderAsPictures)
{
    Preferences* preferences = Preferences::instance();
    // Three different folders, so that a mix-up between the kinds shows.
    preferences->setPicturesDirectory(folder.filePath("Pictures"));
    preferences->setMovieDirectory(folder.filePath("Movies"));
    preferences->setMusicDirectory(folder.filePath("Music"));
    // Writing a file into each makes the folders exist, as the file dialog is expected to open in
    // them.
    for (const char* name : {"Pictures", "Movies", "Music", "Chosen"})
        folder.writeFile(QString(name) + "/keep", "");
    struct Case {
        MediaReference::MediaRole role;
        const char* filterName; // null: no filter
        const char* startFolder;
        const char* prompt;
    };
    // Graphics share the photo filter, folder and prompt. A reference without a role still opens
    // the file dialog, but its row has nulls: the filter and folder go unchecked and the prompt
    // must be empty.
    const Case cases[] = {
        {MediaReference::MEDIA_ROLE_IMAGE, "Photo files", "Pictures", "Please select photo to replace"},
        {MediaReference::MEDIA_ROLE_GRAPHIC, "Photo files", "Pictures", "Please select photo to replace"},
        {MediaReference::MEDIA_ROLE_VIDEO, "Video files", "Movies", "Please select video to replace"},
        {MediaReference::MEDIA_ROLE_AUDIO, "Audio files", "Music", "Please select audio to replace"},
        {MediaReference::MEDIA_ROLE_NONE, nullptr, nullptr, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.role);
        // The previous round left the pictures folder at "Chosen". Without this reset the graphic
        // row would start there and not in "Pictures".
        preferences->setPicturesDirectory(folder.filePath("Pictures"));
        open(mediaReferences({{folder.filePath("Old/gone.x"), row.role}}));
        // Nothing selected: nothing happens.
        dialog->locateClicked();
        // The file dialog object is there before the first Locate; it is just not shown.
        EXPECT_FALSE(dialog->fileDialog()->isVisible());

        select(0);
        dialog->locateClicked();
        QFileDialog* files = dialog->fileDialog();
        EXPECT_TRUE(files->isVisible());
        EXPECT_EQ(files->windowModality(), Qt::WindowModal);
        EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(files->testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        if (row.filterName) {
            // first() needs a filter to be there, so a wrong count has to stop the test.
            ASSERT_EQ(files->nameFilters().size(), 1);
            // Compares just the name and the start of the pattern list, so supported extensions
            // can change without breaking the test.
            EXPECT_TRUE(files->nameFilters().first().startsWith(QString(row.filterName) + " (*."));
            EXPECT_EQ(files->directory().absolutePath(), folder.filePath(row.startFolder));
            // The prompt quotes the bare file name without its folder: Please select photo to
            // replace "gone.x".
            EXPECT_EQ(dialog->locatePrompt(), QString(row.prompt) + " \"gone.x\"");
        } else {
            EXPECT_TRUE(dialog->locatePrompt().isEmpty());
        }

        // A double click on the row locates it too.
        files->close();
        // Uses column 1 where select used column 0, so the double click has to work away from the
        // first column. The same file dialog object is expected to reappear.
        emit dialog->dataView()->doubleClicked(dialog->missingMediaModel()->index(0, 1));
        EXPECT_TRUE(files->isVisible());

        // Closing it without a file changes nothing.
        emit files->fileSelected(QString());
        EXPECT_TRUE(dialog->missingMediaModel()->replacements().empty());
        // The signal is emitted directly, so the chosen file need not match the name filter; it
        // does exist on disk.
        const QString chosen = folder.writeFile("Chosen/new.x", "media");
        emit files->fileSelected(chosen);
        files->close();
        // Replacements are keyed by the URL of the missing file. at() throws if the choice was not
        // stored under it.
        EXPECT_EQ(
            mediaFilePath(dialog->missingMediaModel()->replacements().at(mediaFileURL(folder.filePath("Old/gone.x")))),
            chosen);
        // Whatever the kind, the pictures folder is the chosen file's; the others stay.
        EXPECT_EQ(preferences->picturesDirectory(), folder.filePath("Chosen"));
        EXPECT_EQ(preferences->movieDirectory(), folder.filePath("Movies"));
        EXPECT_EQ(preferences->musicDirectory(), folder.filePath("Music"));
    }
}

TEST_F(CheckMediaDialogTest, OkRepairsTheDocumentInOneUndoStepAndCancelChangesNothing)
{
    // The photo has to exist while it is added and the document saved. It is then deleted and the
    // document read back, which gives a document whose photo is missing and which has no undo
    // steps from the setup.
    model->addPhotoTrack();
    const QString old = folder.filePath("Old/lake.png");
    folder.writeFile("Old/keep", "");
    ASSERT_TRUE(Kinemora::Testing::writePicture(old, {160, 90}));
    const auto path = model->receiveImage(nullptr, mediaFileURL(old), model->firstPhotoTrack(), nullptr, true);
    ASSERT_TRUE(path);
    const QByteArray saved = Kinemora::Testing::documentText(model);
    ASSERT_TRUE(QFile::remove(old));
    model = Kinemora::Testing::readDocument(saved);
    // Paired with endObserving below, after the last undo check.
    model->beginObserving();
    const QString moved = folder.filePath("New/lake.png");
    folder.writeFile("New/keep", "");
    ASSERT_TRUE(Kinemora::Testing::writePicture(moved, {160, 90}));
    // Reads model when called, so it reports the document's present state. A clip of another type
    // gives an empty string, which fails the comparison without dereferencing null.
    const auto photoURL = [this] {
        const auto photo = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
            model->firstPhotoTrack()->sequenceClipAtIndex(0));
        return photo ? mediaFilePath(photo->imageSource()->URL()) : QString();
    };

    // Cancel goes first because it must leave the document as it was, so the OK round still finds
    // the old photo to repair. In the other order Cancel would start from a repaired document.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        open(mediaReferences({{old, MediaReference::MEDIA_ROLE_IMAGE}}));
        select(0);
        // Supplies the replacement without going through the file dialog.
        dialog->replaceFileSelected(moved);
        if (accept)
            buttons()->button(QDialogButtonBox::Ok)->click();
        else
            buttons()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog->result(), accept ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(photoURL(), accept ? moved : old);
        // False after Cancel, true after OK.
        EXPECT_EQ(model->canUndo(), accept);
    }
    // One undo brings the old URL back and leaves nothing more to undo, which shows that the
    // repair was a single step.
    model->undo();
    EXPECT_EQ(photoURL(), old);
    EXPECT_FALSE(model->canUndo());
    model->endObserving();

    // No references: an empty list, and OK is still accepted with nothing to apply.
    open(mediaReferences({}));
    EXPECT_EQ(dialog->missingMediaModel()->rowCount(), 0);
    // With no row to select, Locate has to cope with having no current item.
    dialog->locateClicked();
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->missingMediaModel()->replacements().empty());
}

} // namespace
