// Documents opened by the program's readingApplication object: read by their suffix into a new window that
// takes the current suffix's path and has nothing to undo, taking the place of a lone empty window; the
// two oldest formats open under the suffix "knm45"; files of an unknown kind, and documents that fail to
// read, are reported, leave no window and no recent document. 3-D transitions that cannot be drawn are
// said once per session.
#include "Kinemora/Shell/DocumentReading.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelApplication/Opening/RecentDocuments.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Support/TemporaryFolder.h"

#include "DocumentWithTitles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using Kinemora::Testing::TemporaryFolder;

namespace {

// Opens real files through openFile of the one application object and judges each reading by the
// windows it leaves, the message boxes seen and the list of recent documents. The fixture starts
// each test without windows or recent documents, and savedDocument writes a genuine document that
// the tests then rename, move or damage. A MessageBoxes object has to exist before openFile is
// called, since it sees only what shows during its life. The last test needs none of this and
// checks just how a path is turned into a kind and a save path.
Application& readingApplication()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

// Built anew on each call from the application's windows, in their order, so a list taken before
// windows are closed must not be used after.
QList<DocumentWindow*> documentWindows()
{
    QList<DocumentWindow*> windows;
    for (BaseDocumentWindow* window : readingApplication().baseDocumentWindows())
        if (auto* document = qobject_cast<DocumentWindow*>(window))
            windows.append(document);
    return windows;
}

// Closing the last window by hand starts the quit sequence, which the tests call off again (it would close
// the next windows opened). The toolkit's modal loops end at once from then on, so message boxes are seen as
// they show rather than answered.
void closeReadingWindows()
{
    for (BaseDocumentWindow* window : readingApplication().baseDocumentWindows()) {
        // Cleaned first, so that closing does not stop at a save question.
        window->cleanDocument();
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    readingApplication().documentCloseCanceled();
}

// Every message box shown while it lives, as "title|text".
class MessageBoxes : public QObject {
public:
    // A filter on the application object sees the events of every object in its thread, so boxes
    // are caught without knowing who makes them.
    MessageBoxes() { QCoreApplication::instance()->installEventFilter(this); }
    ~MessageBoxes() override { QCoreApplication::instance()->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show arrives when the box comes up, so its title and text have to be set by then to be
        // recorded.
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                seen << box->windowTitle() + "|" + box->text();
                // Closes a box whose modal loop does run.
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }
};

class DocumentReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start-up window or those of an earlier test would otherwise be counted, or be
        // replaced by the document a test opens.
        closeReadingWindows();
        // The list of recent documents outlives a test, so it is emptied for the checks of what a
        // reading adds.
        Orbel::Application::RecentDocuments::clear();
    }

    void TearDown() override { closeReadingWindows(); }

    // A saved document with one photo track holding the photo "photos/p.jpg" beside it.
    QString savedDocument(const QString& name)
    {
        const QString photo = folder.filePath("photos/p.jpg");
        QDir().mkpath(QFileInfo(photo).absolutePath());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(photo, "JPG"));
        // Made directly and deleted below, so that writing the file does not leave a window behind
        // for the test to count.
        auto* window = new DocumentWindow(nullptr);
        window->processFiles({photo}, nullptr, 0);
        const QString saved = folder.filePath("saved.knm53");
        EXPECT_TRUE(window->saveFile(saved));
        window->cleanDocument();
        delete window;
        // The document is always saved under the current suffix and then renamed, so one called
        // "Trip.knm45" has current contents under an older name. rename does not overwrite, so the
        // name must still be free in the folder.
        QFile::rename(saved, folder.filePath(name));
        return folder.filePath(name);
    }

    // A new folder for each test, shared by all the cases within one.
    TemporaryFolder folder;
};

TEST_F(DocumentReading, ADocumentOfAnOlderSuffixTakesTheCurrentOneAndSavingLeavesTheOldFile)
{
    struct Case {
        const char* name;
        const char* path;
    };
    // The third case has a base name of its own because saving in the first round has already left
    // a "Trip.knm53", which would stand in the way of the rename. In "a.b.knm5" just the last
    // suffix may change.
    const Case cases[] = {{"Trip.knm45", "Trip.knm53"}, {"a.b.knm5", "a.b.knm53"}, {"Now.knm53", "Now.knm53"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeReadingWindows();
        const QString path = savedDocument(c.name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // Taken before the program opens the file, as the measure for the comparison after saving.
        const QByteArray oldBytes = old.readAll();
        old.close();

        ASSERT_TRUE(readingApplication().openFile(path));
        ASSERT_EQ(documentWindows().size(), 1);
        DocumentWindow* window = documentWindows().front();
        // The window already bears the new path before anything is saved, so a plain save goes to
        // the new file.
        EXPECT_EQ(window->filePath(), folder.filePath(c.path));
        EXPECT_FALSE(window->isWindowModified());
        const auto model = window->documentModel();
        ASSERT_EQ(model->allPhotoTracks().size(), 1u);
        EXPECT_EQ(model->allPhotoTracks().front()->sequenceClipCount(), 1u);
        // Reading made no undo step.
        EXPECT_FALSE(model->canUndo());
        // The recent document is the file that was opened, not the path it will be saved under.
        EXPECT_EQ(Orbel::Application::RecentDocuments::paths().value(0), path);

        // For "Trip.knm45" this writes "Trip.knm53" beside it, and the older file has to keep its
        // bytes.
        ASSERT_TRUE(window->saveFile(window->filePath()));
        EXPECT_TRUE(QFile::exists(folder.filePath(c.path)));
        // A document of the current suffix is saved over itself (with what was made since, such as a
        // thumbnail finished after the first save): only an older file must stay as it was.
        if (QString::fromLatin1(c.name) == QString::fromLatin1(c.path))
            continue;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // As text, so that a failure shows the lines that differ.
        EXPECT_EQ(old.readAll().toStdString(), oldBytes.toStdString());
    }
}

TEST_F(DocumentReading, TheMediaOfADocumentMovedWithItsFolderAreFoundBesideIt)
{
    const QString path = savedDocument("Trip.knm53");
    const QString moved = folder.filePath("moved");
    QDir().mkpath(moved + "/photos");
    // Document and photo both move, so the place where the photo was at saving is empty now and
    // only the one beside the document can be found.
    ASSERT_TRUE(QFile::rename(path, moved + "/Trip.knm53"));
    ASSERT_TRUE(QFile::rename(folder.filePath("photos/p.jpg"), moved + "/photos/p.jpg"));

    ASSERT_TRUE(readingApplication().openFile(moved + "/Trip.knm53"));
    ASSERT_EQ(documentWindows().size(), 1);
    const auto track = documentWindows().front()->documentModel()->allPhotoTracks().front();
    // The cast gives null unless the clip is a photo clip with an image source, which the last
    // check needs.
    const auto photo = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(track->firstSequenceClip());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(Orbel::Foundation::getQString(photo->imageSource()->URL().localFile()), moved + "/photos/p.jpg");
}

TEST_F(DocumentReading, AnOpenedDocumentTakesThePlaceOfALoneEmptyWindowOnly)
{
    const QString path = savedDocument("Trip.knm53");
    struct Case {
        const char* name;
        int emptyWindows;
        bool withTrack;
        int windowsAfter;
    };
    // One empty window is replaced, so 1 stays 1. Two are not lone, so the document comes as a
    // third, and a window with a track, though without clips, counts as used and gives 2.
    const Case cases[] = {
        {"one empty window", 1, false, 1},
        {"two empty windows", 2, false, 3},
        {"one window with an empty track", 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeReadingWindows();
        for (int n = 0; n < c.emptyWindows; ++n)
            readingApplication().newDocument();
        if (c.withTrack) {
            const auto model = documentWindows().front()->documentModel();
            model->beginUndoGroup();
            model->addPhotoTrack();
            model->endUndoGroup();
        }
        ASSERT_TRUE(readingApplication().openFile(path));
        // A replaced window is deleted later, so pending deletes are sent before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(documentWindows().size(), c.windowsAfter);
    }
}

TEST_F(DocumentReading, FilesThatCannotBeReadAreReportedAndLeaveNothingBehind)
{
    // Supplies valid contents for the first two cases, so there the suffix alone is the cause of
    // the failure.
    const QString current = savedDocument("Saved.knm53");
    QFile currentFile(current);
    ASSERT_TRUE(currentFile.open(QIODevice::ReadOnly));
    const QByteArray document = currentFile.readAll();
    // Emptied again, so that an entry found in the loop can only come from a failed reading.
    Orbel::Application::RecentDocuments::clear();
    // Begins like a binary property list but breaks off, so it is recognised by its header and
    // fails in the reading.
    const QByteArray keyedArchive = "bplist00\xd4\x01\x02\x03\x04";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"Trip.txt", document, "type is unknown"},
        {"Trip.KNM53", document, "type is unknown"},
        // Neither a keyed archive nor, for "knm41", a current document.
        {"Trip.knm4", "\x13\x97random bytes\xff\x00", "could not be read"},
        {"Trip.knm41", keyedArchive, "could not be read"},
        // The root lacks the document's parts: the reader throws.
        {"Broken.knm53", "<kinemora><model/></kinemora>", "could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeReadingWindows();
        // This untitled window has to survive: a failed reading must not take the place of a lone
        // empty window.
        readingApplication().newDocument();
        const QString path = folder.writeFile(c.name, c.bytes);
        // Compared by pointer below, to tell a window made for the reading from those that were
        // there.
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        MessageBoxes boxes;
        EXPECT_FALSE(readingApplication().openFile(path));
        // Stops the test when nothing was seen, since front() needs an entry.
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_TRUE(boxes.seen.front().startsWith("Unable to read document recovery document.|"));
        EXPECT_TRUE(boxes.seen.front().contains(c.message)) << boxes.seen.front().toStdString();
        EXPECT_TRUE(boxes.seen.front().contains(c.name));
        EXPECT_TRUE(Orbel::Application::RecentDocuments::paths().isEmpty());

        // A window made for the read is closed, with its undo on again; the untitled one stays.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* made = qobject_cast<DocumentWindow*>(widget); made && !before.contains(widget)) {
                EXPECT_FALSE(made->isVisible());
                const auto model = made->documentModel();
                // One edit shows whether undo works: had the failed reading left it switched off,
                // canUndo would stay false after this group.
                model->beginUndoGroup();
                model->addPhotoTrack();
                model->endUndoGroup();
                EXPECT_TRUE(model->canUndo());
            }
        // Sent after the loop, because the loop still uses the windows that are waiting to be
        // deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(documentWindows().size(), 1);
    }
}

// Where the cube cannot be drawn (it is not registered without OpenGL pixel buffers), reading a document
// that uses it says so once in the session.
TEST_F(DocumentReading, AThreeDimensionalTransitionThatCannotBeDrawnIsSaidOncePerSession)
{
    QStringList photos;
    // Two photos, so that there is a transition between them to carry the cube.
    for (const char* name : {"photos/a.jpg", "photos/b.jpg"}) {
        const QString photo = folder.filePath(name);
        QDir().mkpath(QFileInfo(photo).absolutePath());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(photo, "JPG"));
        photos << photo;
    }
    const Orbel::Foundation::String cube(L"com.orbelworks.core.Cube3DTransition");
    const QString path = folder.filePath("Cube.knm53");
    {
        auto* window = new DocumentWindow(nullptr);
        window->processFiles(photos, nullptr, 0);
        const auto tracks = window->documentModel()->allPhotoTracks();
        ASSERT_EQ(tracks.size(), 1u);
        const auto transitions = tracks.front()->transitions();
        ASSERT_FALSE(transitions.empty());
        // Only the identifier matters here, so the effect goes in with empty properties.
        transitions.front()->setTransitionEffect(
            std::make_shared<Orbel::MotionFramework::ConfigurableEffect>(cube, Orbel::Foundation::Properties()));
        ASSERT_TRUE(window->saveFile(path));
        window->cleanDocument();
        delete window;
    }
    auto* manager = Orbel::Imaging::TransitionPlugInManager::instance();
    // Holding the plug-in keeps it alive while it is unregistered, so the test can make the cube
    // undrawable even where OpenGL is present, and register it again later.
    const auto registered = manager->transitionPlugInForIdentifier(cube);
    if (registered)
        manager->unregisterTransitionPlugIn(cube);

    MessageBoxes boxes;
    // The same document is read twice under one MessageBoxes object, yet one message is expected.
    // Since the message is given once per session, no earlier reading in this process may have
    // used it up.
    for (int reading = 0; reading < 2; ++reading) {
        closeReadingWindows();
        EXPECT_TRUE(readingApplication().openFile(path)) << reading;
    }
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(boxes.seen.front().startsWith("3-D Transitions|")) << boxes.seen.front().toStdString();
    EXPECT_TRUE(boxes.seen.front().contains("without OpenGL: Cube.")) << boxes.seen.front().toStdString();
    // The manager serves the whole process, so the cube goes back for other tests; where it was
    // never registered there is nothing to restore.
    if (registered)
        manager->registerTransitionPlugIn(cube, registered);
}

TEST_F(DocumentReading, AnOldKeyedArchiveOpensUnderTheNewerSuffixCleanWithoutUndoAndSavingLeavesIt)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    // Two suffixes times two forms give four readings, so binary and XML archives are each tried
    // under both names.
    for (const char* name : {"Trip.knm4", "Trip.knm41"})
        for (const char* form : {"old-layers.bplist", "old-layers.xml"}) {
            SCOPED_TRACE(std::string(name) + " " + form);
            KINEMORA_KEYED_FIXTURE(bytes, form);
            closeReadingWindows();
            const QString path = folder.writeFile(name, bytes);
            MessageBoxes boxes;
            ASSERT_TRUE(readingApplication().openFile(path));
            EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join("; ").toStdString();
            ASSERT_EQ(documentWindows().size(), 1);
            DocumentWindow* window = documentWindows().front();
            // The new path has the suffix "knm45" and not the current one, for both of the oldest
            // suffixes.
            EXPECT_EQ(window->filePath(), folder.filePath("Trip.knm45"));
            EXPECT_FALSE(window->isWindowModified());
            const auto model = window->documentModel();
            EXPECT_EQ(model->allTracks().size(), 3u);
            EXPECT_EQ(model->allPhotoTracks().front()->sequenceClipCount(), 3u);
            EXPECT_FALSE(model->canUndo());

            ASSERT_TRUE(window->saveFile(window->filePath()));
            EXPECT_TRUE(QFile::exists(folder.filePath("Trip.knm45")));
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            // Saving went to the new path, so the old archive must be the same byte for byte.
            EXPECT_EQ(old.readAll(), bytes);
            // All four rounds save under this name; a file left behind would satisfy the next
            // round's check even if its save wrote nothing.
            QFile::remove(folder.filePath("Trip.knm45"));
        }
}

// An old document whose import left parts out opens, and its window says in one message what was left out.
TEST_F(DocumentReading, AnOldDocumentsWindowSaysInOneMessageWhatItsImportLeftOut)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    KINEMORA_KEYED_FIXTURE(bytes, "old-left-out.bplist");
    const QString path = folder.writeFile("Trip.knm4", bytes);
    MessageBoxes boxes;
    ASSERT_TRUE(readingApplication().openFile(path));
    ASSERT_EQ(documentWindows().size(), 1);
    DocumentWindow* window = documentWindows().front();
    // The message belongs to the window, so it is found among its children; it is still there
    // because openFile does not wait for its answer.
    const QList<QMessageBox*> over = window->findChildren<QMessageBox*>();
    ASSERT_EQ(over.size(), 1);
    // Window modal, so it holds up its own document and not the program's other windows.
    EXPECT_EQ(over.front()->windowModality(), Qt::WindowModal);
    ASSERT_EQ(boxes.seen.size(), 1);
    // The whole text is compared, so all the losses have to be gathered in one message, in this
    // order, with the count of 2 joined into a single line.
    EXPECT_EQ(boxes.seen.front(),
              "Old Document|Parts of the old document \"Trip.knm4\" could not be brought over:"
              "\n\u2022 2 clips of a kind this version cannot read were left out."
              "\n\u2022 A slide whose picture cannot be shown (a panorama or a missing picture) became a blank slide."
              "\n\u2022 Effect settings that could not be read were left out: inputCurve."
              "\n\u2022 A clip of a photo track that is no photo with key frames was left out.");
    EXPECT_EQ(window->documentModel()->allPhotoTracks().front()->sequenceClipCount(), 3u);
    // Leaving parts out is no edit: the window stays clean, so closing it would not ask to save.
    EXPECT_FALSE(window->isWindowModified());
}

// A current document with clips this version cannot read opens with the rest, and its window says in one
// message how many were left out and of which kinds: saving would drop them without a word otherwise.
TEST_F(DocumentReading, ACurrentDocumentsWindowSaysWhichClipsItCouldNotRead)
{
    using Kinemora::Testing::FutureKind;
    using Kinemora::Testing::TitleKind;
    const QByteArray written = Kinemora::Testing::documentWithTwoTitles(folder);
    // Makes sure the replacements below have two titles to work on; with none, the cases would
    // hold unchanged documents.
    ASSERT_EQ(written.count(TitleKind), 2);
    QByteArray oneFuture = written;
    // Changes the first title alone, so one clip is unknown and the other still reads; the message
    // then has to say "A clip" instead of "2 clips".
    oneFuture.replace(oneFuture.indexOf(TitleKind), TitleKind.size(), FutureKind);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message; // empty: none
    };
    // The first case is the control: the same document unchanged has to open without a message.
    // The second changes both titles, yet their kind is named once.
    const Case cases[] = {
        {"Whole.knm53", written, ""},
        {"Future.knm53", QByteArray(written).replace(TitleKind, FutureKind),
         "Clips Left Out|2 clips of the document \"Future.knm53\" could not be read and were left out. Kinds this "
         "version does not know: \"future-clip\".\nSaving the document keeps only what was read."},
        {"OneFuture.knm53", oneFuture,
         "Clips Left Out|A clip of the document \"OneFuture.knm53\" could not be read and was left out. Kinds this "
         "version does not know: \"future-clip\".\nSaving the document keeps only what was read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeReadingWindows();
        const QString path = folder.writeFile(c.name, c.bytes);
        MessageBoxes boxes;
        ASSERT_TRUE(readingApplication().openFile(path));
        ASSERT_EQ(documentWindows().size(), 1);
        DocumentWindow* window = documentWindows().front();
        // Cases with a message need exactly one box, tied to the document's window; the control
        // must have shown none.
        if (*c.message) {
            ASSERT_EQ(boxes.seen.size(), 1);
            EXPECT_EQ(boxes.seen.front().toStdString(), c.message);
            const QList<QMessageBox*> over = window->findChildren<QMessageBox*>();
            ASSERT_EQ(over.size(), 1);
            EXPECT_EQ(over.front()->windowModality(), Qt::WindowModal);
        } else {
            EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join("; ").toStdString();
        }
        // What was read is there: the photo.
        EXPECT_EQ(window->documentModel()->allPhotoTracks().front()->sequenceClipCount(), 1u);
        // Clips were lost, but the document does not count as modified, which is why the message
        // itself has to warn about saving.
        EXPECT_FALSE(window->isWindowModified());
    }
}

// A file of a document suffix whose archive holds no movie is an open error that says so, not an empty
// window.
TEST_F(DocumentReading, AnArchiveThatHoldsNoMovieIsAnOpenErrorThatSaysSo)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    KINEMORA_KEYED_FIXTURE(keyed, "old-no-movie.bplist");
    KINEMORA_KEYED_FIXTURE(keyedXml, "old-no-movie.xml");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    const char* const noMovie = "could not be opened because it holds no movie";
    // An archive that parses but has no movie gets its own wording, in keyed and in current form
    // alike. The last case cannot be parsed at all and keeps the general error, so the two causes
    // stay distinguishable.
    const Case cases[] = {
        {"Empty.knm4", keyed, noMovie},
        {"Empty.knm41", keyedXml, noMovie},
        {"Empty.knm53", "<kinemora><movie-size/></kinemora>", noMovie},
        {"Empty.knm45", "<kinemora/>", noMovie},
        {"Garbage.knm5", "\x13\x97 no XML at all", "could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeReadingWindows();
        // Opened so that the count at the end can show it was neither replaced nor joined by a
        // window of the failed reading.
        readingApplication().newDocument();
        const QString path = folder.writeFile(c.name, c.bytes);
        MessageBoxes boxes;
        EXPECT_FALSE(readingApplication().openFile(path));
        // One message for one failure; a second box would mean that the error was reported at two
        // levels.
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.front().toStdString(),
                  QStringLiteral("Unable to read document recovery document.|The document \"%1\" %2.")
                      .arg(QString::fromLatin1(c.name), QString::fromLatin1(c.error))
                      .toStdString());
        EXPECT_TRUE(Orbel::Application::RecentDocuments::paths().isEmpty());
        // A window made for the failed reading may still await deletion and would otherwise be
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the untitled window stays.
        EXPECT_EQ(documentWindows().size(), 1);
    }
}

TEST_F(DocumentReading, AnXmlDocumentWithTheOlderSuffixOfKeyedArchivesIsReadAsACurrentOne)
{
    // Current contents under "knm41": this suffix allows both forms, so the reader has to look at
    // the contents to choose.
    const QString path = savedDocument("Trip.knm41");
    ASSERT_TRUE(readingApplication().openFile(path));
    ASSERT_EQ(documentWindows().size(), 1);
    // The suffix alone decides the new path, so it is "knm45" although the contents were already
    // current.
    EXPECT_EQ(documentWindows().front()->filePath(), folder.filePath("Trip.knm45"));
    EXPECT_EQ(documentWindows().front()->documentModel()->allPhotoTracks().size(), 1u);
}

// Its own suite: the documents of the command line stay with the readingApplication object.
class CommandLineDocuments : public DocumentReading {};

TEST_F(CommandLineDocuments, TwoExistingDocumentsOpenBothAndNoUntitledWindow)
{
    const QString first = savedDocument("First.knm53");
    // An older suffix among the arguments, so its window is expected as "Second.knm53" below.
    const QString second = savedDocument("Second.knm45");
    // Owns the encoded names that argv points to, and so has to outlive the parsing.
    QByteArray arguments[] = {"Kinemora", QFile::encodeName(first), QFile::encodeName(second)};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
    readingApplication().parseOpenFiles(3, argv);
    // Parsing only gathers the names; the windows are opened here.
    readingApplication().openStartupDocuments();
    QStringList paths;
    for (DocumentWindow* window : documentWindows())
        paths << QFileInfo(window->filePath()).fileName();
    // The comparison is exact, so the order of the arguments is kept and an untitled window would
    // show up as a third entry.
    EXPECT_EQ(paths, QStringList({"First.knm53", "Second.knm53"}));
}

// Works on path strings alone: none of these files exists, and no window is opened.
TEST(DocumentFileKinds, TheSuffixDecidesHowAndUnderWhichPathADocumentIsRead)
{
    struct Case {
        const char* path;
        DocumentFileKind kind;
        const char* savePath;
    };
    // "knm45" is read as a current document and moves on to "knm53", while "knm41" and "knm4" move
    // to "knm45". Suffixes are matched by case, so "KNM53" is unknown; unknown paths and recovery
    // logs keep their path as it is.
    const Case cases[] = {
        {"/d/Trip.knm53", DocumentFileKind::Current, "/d/Trip.knm53"},
        {"/d/Trip.knm52", DocumentFileKind::Current, "/d/Trip.knm53"},
        {"/d/a.b.knm5", DocumentFileKind::Current, "/d/a.b.knm53"},
        {"/d/Trip.knm45", DocumentFileKind::Current, "/d/Trip.knm53"},
        {"/d/Trip.knm41", DocumentFileKind::KeyedArchiveOrCurrent, "/d/Trip.knm45"},
        {"/d/Trip.knm4", DocumentFileKind::Legacy, "/d/Trip.knm45"},
        {"/d/Trip.rlf", DocumentFileKind::RecoveryLog, "/d/Trip.rlf"},
        {"/d/Trip.KNM53", DocumentFileKind::Unknown, "/d/Trip.KNM53"},
        {"/d/Trip", DocumentFileKind::Unknown, "/d/Trip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const DocumentFileKind kind = documentFileKindOfPath(c.path);
        EXPECT_EQ(kind, c.kind);
        // The save path follows from the kind found above, so a wrong kind would usually show in
        // both checks.
        EXPECT_EQ(savePathOfReadDocument(c.path, kind), c.savePath);
    }
}

} // namespace
