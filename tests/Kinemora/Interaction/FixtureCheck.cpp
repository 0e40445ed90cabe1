/*
 * Runs the fixture's own steps by name on short-lived fixture objects and checks what they leave
 * behind in the preferences, the document, the window and the copied files. Several checks first
 * set a value that differs from the expected one, run a step and read the value back. The
 * preferences and files outlast the fixture objects, so a check that runs init also runs cleanup
 * to leave a known state to the next. initTestCase comes before the others, since the resource
 * check reads the files it copied.
 */
#include "FixtureCheck.h"

#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The fixture's steps run as Qt Test runs them.
void run(KinemoraTest& fixture, const char* step)
{
    // A failure here returns from this helper alone: Qt Test records it, but the calling check
    // goes on with its next line. The direct connection finishes the step before the call returns.
    QVERIFY(QMetaObject::invokeMethod(&fixture, step, Qt::DirectConnection));
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // True needs the whole content to be accepted by the write. The file is flushed and closed
    // when the object goes out of scope, before a caller reads the path again.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as a file without content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void FixtureCheck::initTestCase()
{
    // This fixture is gone when the slot ends. The later checks make their own and rely on what
    // the step left outside the object.
    KinemoraTest fixture;
    run(fixture, "initTestCase");
}

void FixtureCheck::firstWindowHasTheMovieAndPhotoEditorSizesTheChecksAssume()
{
    KinemoraTest fixture;
    run(fixture, "init");
    // The document was opened before any check ran: its movie size comes from the runner's preferences.
    QCOMPARE(fixture.documentModel()->movieSize(), Orbel::geometry::Size(640, 480));
    QVERIFY(fixture.setImage(makeImage(2048, 1536)));
    // The photo editor at the window's own size: a 2048 x 1536 photo drawn at 640 x 480.
    const Orbel::geometry::Rectangle drawn = fixture.imageWideView()->imageRectInView();
    // The photo is drawn at 640 / 2048 = 0.3125 of its size, and 1536 * 0.3125 = 480, so it fills
    // the 4:3 area without a rest.
    QCOMPARE(drawn.size.width, 640.0f);
    QCOMPARE(drawn.size.height, 480.0f);
    run(fixture, "cleanup");
}

void FixtureCheck::initPutsThePreferencesIntoTheFixedState()
{
    using Orbel::Graphics::Color;
    Preferences* preferences = Preferences::instance();
    // These values all differ from the fixed state, so init has to write them and cannot pass on
    // what was there before.
    preferences->setAspectRatio(16.0f / 9);
    preferences->setMovieSize(Orbel::geometry::Size(1280, 720));
    preferences->setMotionDuration(9);
    preferences->setBackgroundColor(Color::red());
    preferences->setSnapToGrid(false);
    MotionPreset::presetForImport()->setZoom(1.5f);
    MotionPreset::presetForUser()->setKeepMotionInsideEnabled(false);

    KinemoraTest fixture;
    run(fixture, "init");
    QCOMPARE(preferences->aspectRatio(), 1.3333334f);
    QCOMPARE(preferences->movieSize(), Orbel::geometry::Size(640, 480));
    QCOMPARE(preferences->frameRate(), 30.0f);
    QCOMPARE(preferences->motionDuration(), 4.0f);
    QCOMPARE(preferences->holdDuration(), 1.0f);
    QVERIFY(preferences->backgroundColor() == Color::gray());
    QVERIFY(preferences->easeInEnabled() && preferences->easeOutEnabled());
    QVERIFY(preferences->snapToGrid());
    QVERIFY(!preferences->titleSafe());
    QCOMPARE(MotionPreset::presetForImport()->zoom(), 0.7f);
    QVERIFY(MotionPreset::presetForUser()->keepMotionInsideEnabled());
    QCOMPARE(fixture.motionModel()->aspectRatio(), 1.3333334f);
    run(fixture, "cleanup");

    // The end of the run puts back the lasting preferences only.
    preferences->setBackgroundColor(Color::red());
    // Both values are changed after cleanup, so what is read below comes from cleanupTestCase: the
    // background is gray again, while the movie size stays at 1280 x 720 until an init sets it.
    preferences->setMovieSize(Orbel::geometry::Size(1280, 720));
    run(fixture, "cleanupTestCase");
    QVERIFY(preferences->backgroundColor() == Color::gray());
    QCOMPARE(preferences->movieSize(), Orbel::geometry::Size(1280, 720));
    QCOMPARE(preferences->aspectRatio(), 1.3333334f);
}

void FixtureCheck::cleanupEmptiesTheDocumentUnlessSkipped()
{
    KinemoraTest fixture;
    run(fixture, "init");
    fixture.documentModel()->addPhotoTrack();
    fixture.documentModel()->addAudioTrack();
    // The switch has to be set after init, because init clears it.
    fixture.skipCleanup();
    run(fixture, "cleanup");
    QCOMPARE(fixture.documentModel()->allTracks().size(), size_t(2));

    // The next init clears the switch: this cleanup empties the document and its undo history.
    run(fixture, "init");
    run(fixture, "cleanup");
    QVERIFY(fixture.documentModel()->allTracks().empty());
    QVERIFY(!fixture.documentModel()->canUndo());
    QVERIFY(fixture.selection()->selectedTracks().empty());
}

void FixtureCheck::cleanupPutsBackThePlayTimeAndTheTimelineZoom()
{
    KinemoraTest fixture;
    run(fixture, "init");
    // Called for its effect: the document is given a photo track, and the returned track is not
    // needed.
    fixture.photoTrack();
    fixture.timelineView()->setZoom(0.6f);
    fixture.documentWindow()->setPlayTime(3);
    run(fixture, "cleanup");
    QCOMPARE(fixture.timelineView()->timelineZoom(), 0.0f);
    QCOMPARE(fixture.documentWindow()->playTime(), 0.0f);
    QCOMPARE(fixture.timelineView()->scale(), 0.0f);
}

void FixtureCheck::trackAccessorsAddOneTrackOfTheirKind()
{
    KinemoraTest fixture;
    run(fixture, "init");
    const auto model = fixture.documentModel();
    QVERIFY(model->allTracks().empty());
    const auto photo = fixture.photoTrack();
    QVERIFY(photo);
    // A second call must return the same track and add none. The counts below then find one track
    // of each kind after two calls.
    QVERIFY(fixture.photoTrack() == photo);
    const auto audio = fixture.audioTrack();
    QVERIFY(audio);
    QVERIFY(fixture.audioTrack() == audio);
    const auto object = fixture.objectTrack();
    QVERIFY(object);
    QVERIFY(fixture.objectTrack() == object);
    QCOMPARE(model->allPhotoTracks().size(), size_t(1));
    QCOMPARE(model->allAudioTracks().size(), size_t(1));
    QCOMPARE(model->allObjectTracks().size(), size_t(1));
    // The audio and object accessors return the composited clip inside the document's track and
    // not the document track itself.
    QVERIFY(model->allAudioTracks().front()->compositedClip() == audio);
    QVERIFY(model->allObjectTracks().front()->compositedClip() == object);
    run(fixture, "cleanup");
    QVERIFY(model->allTracks().empty());
}

void FixtureCheck::resourcesAreCopiedOnlyWhenMissing()
{
    QTemporaryDir sources;
    QVERIFY(sources.isValid());
    const QString source = sources.filePath(QStringLiteral("source.png"));
    QVERIFY(writeFile(source, "first"));

    const QString name = QStringLiteral("copies/check.png");
    const QString target = KinemoraTest::pathForTestResource(name);
    // The path is checked before the next line deletes a file there, so a wrong path outside the
    // home folder ends the check first.
    QVERIFY(target.startsWith(QDir::homePath()));
    // A copy left by an earlier run would count as present and keep the new one from being made.
    QFile::remove(target);
    KinemoraTest::CopyResource(name, source);
    QCOMPARE(contentOf(target), QByteArray("first"));

    QVERIFY(writeFile(source, "second"));
    KinemoraTest::CopyResource(name, source);
    // The source now says "second", so "first" in the target shows that an existing copy is not
    // overwritten.
    QCOMPARE(contentOf(target), QByteArray("first"));

    // A source that is missing leaves nothing and reports nothing.
    KinemoraTest::CopyResource(QStringLiteral("copies/missing.png"), sources.filePath(QStringLiteral("none")));
    QVERIFY(!QFile::exists(KinemoraTest::pathForTestResource(QStringLiteral("copies/missing.png"))));

    // The start of the run copied the test audio of the resource set "test".
    const QString audio = KinemoraTest::pathForTestResource(QStringLiteral("TestTone.mp3"));
    QVERIFY(QFile::exists(audio));
    QCOMPARE(contentOf(audio), contentOf(QStringLiteral(":/Media/TestTone.mp3")));
    // Two unreadable files would compare equal above, as both read as empty. The size rules that
    // out.
    QVERIFY(contentOf(audio).size() > 10000);
    // And the logo twice, as the small test photos.
    for (const char* photo : {"small1.png", "small2.png"})
        QCOMPARE(QImage(KinemoraTest::pathForTestResource(QLatin1String(photo))).size(), QSize(240, 52));
}

// The fixture's accessors must work on a new object before any init has run.
void FixtureCheck::architecture()
{
    KinemoraTest fixture;
    QVERIFY(fixture.documentWindow());
    QVERIFY(fixture.documentModel());
    QVERIFY(fixture.motionModel());
    QVERIFY(fixture.selection());
}
