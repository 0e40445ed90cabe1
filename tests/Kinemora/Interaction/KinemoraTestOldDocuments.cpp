// A document of the oldest format opened as a user does: Ctrl+O, the file typed into the Open Document
// dialog. Its two photos, shadowed title and embedded sound open in a new window under the suffix "knm45",
// clean and with nothing to undo; the timeline shows three tracks and the preview the yellow title. The
// screen is kept with the title in the preview.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"
#include "WindowWaits.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

// The pixels of the preview's movie that are yellow, as the old title's text is.
int oldDocumentYellowPixels(PreviewView& view)
{
    view.glWidget()->repaint();
    const QImage shown = view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    const QRect inside = moviePixels(view) & shown.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            count += qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 90 ? 1 : 0;
        }
    return count;
}

DocumentWindow* oldDocumentWindowAt(const QString& path)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(widget); window && window->filePath() == path)
            return window;
    return nullptr;
}

} // namespace

void KinemoraTest::testOldDocumentOpenedFromTheFileMenu()
{
    const std::optional<QByteArray> fixture = Kinemora::Testing::keyedArchiveFixture("old-window.xml");
    QVERIFY2(fixture, "python3 could not write the keyed-archive fixtures");
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString photoA = folder.filePath(QStringLiteral("A.jpg"));
    const QString photoB = folder.filePath(QStringLiteral("B.jpg"));
    QVERIFY(makeImage(640, 480).save(photoA, "JPEG", 95));
    QVERIFY(makeImage(800, 600).save(photoB, "JPEG", 95));
    const QString sound = folder.filePath(QStringLiteral("voice.aiff"));
    QProcess tool;
    tool.start(
        ffmpeg,
        {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-ac", "1", "-ar", "22050", sound});
    QVERIFY(tool.waitForFinished(60000) && tool.exitCode() == 0);
    QFile aiff(sound);
    QVERIFY(aiff.open(QIODevice::ReadOnly));
    const QByteArray document =
        QByteArray(*fixture)
            .replace("/KINEMORA-PHOTO-A", photoA.toUtf8())
            .replace("/KINEMORA-PHOTO-B", photoB.toUtf8())
            .replace(QByteArray("KINEMORA-AIFF-PLACEHOLDER").toBase64(), aiff.readAll().toBase64());
    const QString path = folder.filePath(QStringLiteral("Trip.knm4"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
    file.close();

    // The fixture's window holds a track, so the opened document does not take its place.
    DocumentWindow* first = documentWindow();
    photoTrack();
    first->activateWindow();
    QVERIFY(waitFor([&] { return first->isActiveWindow(); }));

    // Ctrl+O runs the dialog's own loop: the name is typed in while it shows.
    QFileDialog* dialog = static_cast<Application*>(QCoreApplication::instance())->openDialog();
    QVERIFY(dialog);
    QTimer typing;
    bool typed = false;
    connect(&typing, &QTimer::timeout, &typing, [&] {
        if (!dialog->isVisible() || typed)
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        typed = true;
        name->setFocus();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    typing.start(50);
    QTest::keyClick(first, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return oldDocumentWindowAt(folder.filePath(QStringLiteral("Trip.knm45"))) != nullptr; }));
    typing.stop();
    QVERIFY(typed);

    DocumentWindow* opened = oldDocumentWindowAt(folder.filePath(QStringLiteral("Trip.knm45")));
    const auto model = opened->documentModel();
    QVERIFY(!opened->isWindowModified());
    QVERIFY(!model->canUndo());
    QCOMPARE(model->allTracks().size(), std::size_t(3));
    QCOMPARE(model->allPhotoTracks().front()->sequenceClipCount(), 2u);
    const auto sounds = model->allAudioTracks();
    QCOMPARE(sounds.size(), std::size_t(1));
    const auto voice = std::dynamic_pointer_cast<Orbel::MotionFramework::NewAudioClip>(
        sounds.front()->compositedClip()->clipAtIndex(0));
    QVERIFY(voice);
    QVERIFY(std::abs(voice->sourceDuration().seconds() - 2.0f) < 0.05f);
    QVERIFY(waitFor([&] { return opened->timelineView()->trackViews().size() == 3; }));

    // The title over the first photo, yellow in the preview.
    opened->raise();
    opened->activateWindow();
    opened->setViewTab(2);
    opened->setPlayTime(1.0f);
    PreviewView* view = opened->findChild<PreviewView*>();
    QVERIFY(view && view->isVisible());
    QVERIFY(waitFor([&] { return oldDocumentYellowPixels(*view) > 200; }));
    keepStage(QStringLiteral("old-document-title"));

    opened->cleanDocument();
    opened->close();
    QVERIFY(QFile(path).size() == document.size());
}
