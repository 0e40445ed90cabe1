// Rotate Right from the Photo menu in the window on the display, on a landscape photo imported from its
// file: the photo turns portrait and its key frames are fitted to it anew by the import motion, as those of
// a portrait photo imported beside it; one Ctrl+Z gives back the photo and its frames. The photo editor
// over the turned photo is kept as "<group>-turned.png".
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

using TurnCheckFrames = std::vector<Orbel::geometry::Rectangle>;

// The path's frames in one order: the import motion draws which pose comes first.
TurnCheckFrames turnCheckFrames(const Orbel::MotionFramework::NewMotionPath& path)
{
    TurnCheckFrames frames;
    for (const auto& keyFrame : path.keyFrames())
        frames.push_back(keyFrame->frameRectangle());
    std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.size.width < b.size.width; });
    return frames;
}

bool turnCheckSameFrames(const TurnCheckFrames& one, const TurnCheckFrames& other)
{
    if (one.size() != other.size())
        return false;
    for (std::size_t i = 0; i < one.size(); ++i)
        if (std::abs(one[i].origin.x() - other[i].origin.x()) > 0.01f
            || std::abs(one[i].origin.y() - other[i].origin.y()) > 0.01f
            || std::abs(one[i].size.width - other[i].size.width) > 0.01f
            || std::abs(one[i].size.height - other[i].size.height) > 0.01f)
            return false;
    return true;
}

} // namespace

void KinemoraTest::testRotateRightRefitsTheKeyFramesInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    // The program's own import motion: zoom only, not kept inside the photo.
    const auto import = MotionPreset::presetForImport();
    import->setType(MotionPreset::ZoomOnly);
    import->setKeepMotionInsideEnabled(false);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList files = {folder.filePath("landscape.jpg"), folder.filePath("portrait.jpg")};
    QVERIFY(makeImage(2048, 1536).save(files[0], "JPEG", 90));
    QVERIFY(makeImage(1536, 2048).save(files[1], "JPEG", 90));
    window->processFiles(files, nullptr, 0);
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) == 2; }));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    const auto landscape = motionPathAtIndex(documentModel(), 0);
    const auto portrait = motionPathAtIndex(documentModel(), 1);
    const TurnCheckFrames landscapeFrames = turnCheckFrames(*landscape);
    const TurnCheckFrames portraitFrames = turnCheckFrames(*portrait);
    QVERIFY(!turnCheckSameFrames(landscapeFrames, portraitFrames));

    // The landscape photo clicked in the timeline, then Photo > Rotate Right.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Photo"), QStringLiteral("Rotate Right")));
    QVERIFY(waitFor([&] { return landscape->imageSource()->naturalSize().width == 1536; }, 5000));
    QCOMPARE(landscape->imageSource()->naturalSize().height, 2048.0f);
    QVERIFY(turnCheckSameFrames(turnCheckFrames(*landscape), portraitFrames));
    window->setViewTab(1);
    keepStage("turned");

    // One Ctrl+Z: landscape again, with its frames.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return landscape->imageSource()->naturalSize().width == 2048; }, 5000));
    QVERIFY(turnCheckSameFrames(turnCheckFrames(*landscape), landscapeFrames));
}
