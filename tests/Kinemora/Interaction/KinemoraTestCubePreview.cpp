// 3-D transitions played in the window's preview, watched as a screen recorder sees them: two photos joined
// by a transition of two seconds (a Cube; a Page Curl under a title typed in by the Typewriter effect),
// played from just before it to its end while the ffmpeg tool records the preview's part of the screen; no
// recorded frame is one flat colour such as the preview's bare gray (a frame half painted must never reach
// the screen). The first such frame, if any, and a grab of the transition's middle are kept as
// "<group>-<name>-blank.png" and "<group>-<name>-middle.png" beside the group's JUnit file.
#include "KinemoraTest.h"

#include "ScreenSteps.h"
#include "SimulatedInput.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const wchar_t* const cubeCheckIdentifier = L"com.orbelworks.core.Cube3DTransition";
const wchar_t* const pageCurlCheckIdentifier = L"com.orbelworks.core.PageCurlQCTransition";
// The recorder's frames: the preview's part of the screen, scaled down.
constexpr int cubeCheckFrameWidth = 160;
constexpr int cubeCheckFrameHeight = 120;

// A photo of one colour with a block of another, so that no face of the cube is one colour.
QImage cubeCheckPhoto(const QColor& ground, const QColor& block)
{
    QImage image(2048, 1536, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.fillRect(QRect(512, 384, 1024, 768), block);
    return image;
}

QRect cubeCheckScreenArea(const QWidget& view)
{
    return QRect(view.mapToGlobal(QPoint(0, 0)), view.size());
}

// The preview's pixels as the screen shows them now.
QImage cubeCheckScreenOfPreview(const QWidget& view)
{
    const QRect area = cubeCheckScreenArea(view);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool cubeCheckIsUniform(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.pixel(column, row) != first)
                return false;
    return true;
}

void cubeCheckKeep(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    if (folder.isEmpty() || group.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(group + "-" + name + ".png"), "PNG");
}

// The ffmpeg tool recording a part of the X screen, without the pointer, as small RGB frames into a file
// (a pipe would stall the tool whenever the program is busy painting, just when a half-painted frame
// could show).
class CubeCheckRecorder {
public:
    bool start(const QString& tool, const QRect& area)
    {
        if (!m_folder.isValid())
            return false;
        const QString input = qEnvironmentVariable("DISPLAY") + QStringLiteral("+%1,%2").arg(area.x()).arg(area.y());
        m_tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_tool.start(tool,
                     {"-v",          "error",
                      "-f",          "x11grab",
                      "-draw_mouse", "0",
                      "-framerate",  "30",
                      "-video_size", QStringLiteral("%1x%2").arg(area.width()).arg(area.height()),
                      "-i",          input,
                      "-vf",         QStringLiteral("scale=%1:%2").arg(cubeCheckFrameWidth).arg(cubeCheckFrameHeight),
                      "-f",          "rawvideo",
                      "-pix_fmt",    "rgb24",
                      "-y",          path()});
        return m_tool.waitForStarted(30000);
    }

    // Whether the tool has written a frame yet.
    bool recording() const { return QFileInfo(path()).size() >= frameBytes(); }

    // Ends the recording and looks at each frame.
    bool stop()
    {
        m_tool.terminate();
        if (!m_tool.waitForFinished(30000))
            return false;
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (QByteArray bytes = file.read(frameBytes()); bytes.size() == frameBytes();
             bytes = file.read(frameBytes())) {
            const QImage frame = QImage(reinterpret_cast<const uchar*>(bytes.constData()), cubeCheckFrameWidth,
                                        cubeCheckFrameHeight, cubeCheckFrameWidth * 3, QImage::Format_RGB888)
                                     .convertToFormat(QImage::Format_RGB32);
            ++m_frames;
            if (!cubeCheckIsUniform(frame))
                continue;
            if (m_firstBlank.isNull())
                m_firstBlank = frame;
            ++m_blanks;
        }
        return true;
    }

    int frames() const { return m_frames; }
    int blanks() const { return m_blanks; }
    const QImage& firstBlank() const { return m_firstBlank; }

private:
    static qint64 frameBytes() { return qint64(cubeCheckFrameWidth) * cubeCheckFrameHeight * 3; }
    QString path() const { return m_folder.filePath(QStringLiteral("preview.rgb")); }

    QTemporaryDir m_folder;
    QProcess m_tool;
    int m_frames = 0;
    int m_blanks = 0;
    QImage m_firstBlank;
};

// The title added at the play time, typed in by the Typewriter effect over its whole fade-in.
void cubeCheckAddTypedTitle(KinemoraTest& test)
{
    test.documentWindow()->addTitle();
    const auto tracks = test.documentModel()->allObjectTracks();
    QVERIFY(!tracks.empty() && !tracks.back()->compositedClip()->clips().empty());
    const auto title = std::dynamic_pointer_cast<Orbel::MotionFramework::NewTitleClip>(
        tracks.back()->compositedClip()->clips().back());
    QVERIFY(title);
    title->inEffect()->setIdentifier(Orbel::MotionFramework::TextTransitionTypewriterIdentifier);
}

} // namespace

void KinemoraTest::testCubeTransitionPreviewShowsEveryFrame()
{
    checkTransitionPreviewShowsEveryFrame(cubeCheckIdentifier, QStringLiteral("cube"), false);
}

void KinemoraTest::testPageCurlUnderTypedTitlePreviewShowsEveryFrame()
{
    checkTransitionPreviewShowsEveryFrame(pageCurlCheckIdentifier, QStringLiteral("page-curl"), true);
}

void KinemoraTest::checkTransitionPreviewShowsEveryFrame(const wchar_t* identifier, const QString& name,
                                                         bool typedTitle)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (tool.isEmpty())
        QSKIP("the ffmpeg tool records the screen");
    DocumentWindow* window = documentWindow();
    TransitionInspector* pane = transitionInspector();
    QVERIFY(window && pane);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }, 10000));
    setImage(cubeCheckPhoto(Qt::blue, Qt::green));
    addImage(documentModel(), cubeCheckPhoto(Qt::red, Qt::yellow));
    const auto second = motionPathAtIndex(documentModel(), 1);
    const auto transition = photoTrack()->transitionForSequenceClip(motionPathAtIndex(documentModel(), 0));
    QVERIFY(transition);

    // The transition clicked on the photo track, its kind chosen in its pane, two seconds typed.
    doMousePressInTimelineAtTransitionIndex(0, 0);
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() == pane; }, 10000));
    QComboBox* types = pane->transitionTypeMenu();
    const int kind = types->findData(QString::fromWCharArray(identifier));
    QVERIFY2(kind >= 0, qPrintable(QStringLiteral("the %1 is offered").arg(name)));
    types->setCurrentIndex(kind);
    typeString(pane->durationField(), "2");
    QCOMPARE(transition->duration().seconds(), 2.0f);

    // The first photo in the preview, half a second before the transition.
    const float start = photoTrack()->startTimeForSequenceClip(second);
    const float end = start + transition->duration().seconds();
    if (typedTitle) {
        window->setPlayTime(start);
        cubeCheckAddTypedTitle(*this);
        if (QTest::currentTestFailed())
            return;
    }
    window->setViewTab(2);
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    window->setPlayTime(start - 0.5f);
    QVERIFY(waitFor([&] { return !cubeCheckIsUniform(cubeCheckScreenOfPreview(*view)); }, 30000));

    // Recorded while it plays to the end of the cube.
    CubeCheckRecorder recorder;
    QVERIFY2(recorder.start(tool, cubeCheckScreenArea(*view)), "the ffmpeg tool records the screen");
    QVERIFY(waitFor([&] { return recorder.recording(); }, 30000));
    const auto& player = window->player();
    window->playPreviewPressed();
    QVERIFY(waitFor([&] { return player->isPlaying(); }, 10000));
    QVERIFY(waitFor([&] { return player->playTime().seconds() >= end || !player->isPlaying(); }, 120000));
    if (player->isPlaying())
        window->playPreviewPressed();
    QVERIFY(recorder.stop());

    // The transition's middle as the screen shows it.
    window->setPlayTime((start + end) / 2);
    QImage middle;
    QVERIFY(waitFor(
        [&] {
            const QImage previous = middle;
            middle = cubeCheckScreenOfPreview(*view);
            return middle == previous && !cubeCheckIsUniform(middle);
        },
        30000));
    cubeCheckKeep(middle, name + QStringLiteral("-middle"));
    if (!recorder.firstBlank().isNull())
        cubeCheckKeep(recorder.firstBlank(), name + QStringLiteral("-blank"));
    QVERIFY2(recorder.frames() >= 10, qPrintable(QStringLiteral("%1 frames recorded").arg(recorder.frames())));
    QVERIFY2(
        recorder.blanks() == 0,
        qPrintable(
            QStringLiteral("%1 of %2 recorded frames show no picture").arg(recorder.blanks()).arg(recorder.frames())));
}
