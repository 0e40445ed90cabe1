// The whole road of a user, from photo files to a movie file: Import... through its file dialog, the preview
// at 1 s, and Make Movie with the real render tool into a temporary folder; and a render tool killed or
// crashed while it renders. A screen grab of every stage is kept beside the group's JUnit file.
#include "KinemoraTest.h"

#include "MakeMovieSteps.h"
#include "ScreenStages.h"
#include "TestImages.h"
#include "WindowWaits.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "Support/FileDialogChoice.h"
#include "Support/ScopedVariable.h"

#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Playback/PlayerPainter.h"
#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/CrashReports/CrashReporterDialog.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelFoundation/Color.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/types.h>

using Orbel::Rendering::RenderDialog;
using Orbel::Rendering::RenderPostAction;

namespace {

// The second photo: no green anywhere, so a green block in the picture is the first photo's.
QImage makeOtherImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 40));
    return image;
}

// Keeps what the player hands it.
class KeptFramePainter : public Orbel::MotionFramework::PlayerPainter {
public:
    void drawImageModel(Orbel::MotionFramework::ImageModelPtr imageModel) override { frame = imageModel; }
    Orbel::MotionFramework::ImageModelPtr frame;
};

// The player's frame for the movie rectangle over the view's background: what the preview should show.
QImage playerPicture(Orbel::MotionFramework::Player& player, const PreviewView& view)
{
    const QSize size = view.glWidget()->size();
    const auto kept = std::make_shared<KeptFramePainter>();
    player.drawImage(kept, view.movieRectangle());
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(getQColor(view.backgroundColor()));
    if (kept->frame) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(0, size.height());
        painter.scale(1, -1);
        Orbel::Imaging::drawImageModel(painter, kept->frame,
                                       Orbel::geometry::Rectangle(0, 0, float(size.width()), float(size.height())));
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The largest of the three channels' mean absolute differences inside the rectangle.
double meanDifference(const QImage& one, const QImage& other, const QRect& inside)
{
    double red = 0, green = 0, blue = 0;
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        for (int column = inside.left(); column <= inside.right(); ++column) {
            const QRgb a = one.pixel(column, row), b = other.pixel(column, row);
            red += std::abs(qRed(a) - qRed(b));
            green += std::abs(qGreen(a) - qGreen(b));
            blue += std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double count = double(inside.width()) * inside.height();
    return std::max({red, green, blue}) / count;
}

QJsonObject probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QJsonObject videoStream(const QJsonObject& probed)
{
    for (const QJsonValue stream : probed.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == QLatin1String("video"))
            return stream.toObject();
    }
    return QJsonObject();
}

// ffprobe's name of the movie format's video codec.
QString probedCodecName(const QString& videoCodec)
{
    if (videoCodec == QLatin1String("jpeg"))
        return QStringLiteral("mjpeg");
    if (videoCodec == QLatin1String("u422"))
        return QStringLiteral("prores");
    return QStringLiteral("h264");
}

} // namespace

void KinemoraTest::testMakeMovieFromImportedPhotos()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    QStringList handedOff;
    window->movieHandOff().desktop.revealFile = [&handedOff](const QString& path, const std::function<void(bool)>&) {
        handedOff << "reveal " + path;
    };
    window->movieHandOff().desktop.openUrl = [&handedOff](const QUrl& url) {
        handedOff << "open " + url.toLocalFile();
        return true;
    };

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(makeImage(640, 480).save(folder.filePath("first.jpg"), "JPEG", 95));
    QVERIFY(makeOtherImage(640, 480).save(folder.filePath("second.jpg"), "JPEG", 95));

    QVERIFY(importThroughDialog(*window, folder.path(), QStringLiteral("\"first.jpg\" \"second.jpg\"")));
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) >= 2; }));
    QVERIFY(motionPathAtIndex(documentModel(), 0));

    // The preview at 1 s shows the player's picture, the first photo's green block in it.
    window->setViewTab(2);
    window->setPlayTime(1.0f);
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    const QRect inside = moviePixels(*view);
    QVERIFY(inside.width() > 100 && inside.height() > 100);
    QImage expected;
    QVERIFY(waitFor([&] {
        const QImage previous = expected;
        expected = playerPicture(*window->player(), *view);
        return previous == expected && greenPixels(expected, inside) > inside.width() * inside.height() / 20;
    }));
    view->glWidget()->repaint();
    const QImage shown = view->glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    keepStage("preview-at-1s");
    QVERIFY(shown.size() == expected.size());
    const double difference = meanDifference(shown, expected, inside);
    QVERIFY2(difference <= 2.0, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    QVERIFY(greenPixels(shown, inside) > inside.width() * inside.height() / 20);

    // Make Movie with the real render tool.
    MakeMovieSteps steps(*this);
    const QPointer<RenderDialog> render = steps.openRenderDialog(QStringLiteral("320"));
    QVERIFY(render);
    const auto format = steps.movieFormat();
    QVERIFY(format);
    int width = 0, height = 0;
    format->getPixelDimensions(width, height);
    QCOMPARE(width, 320);
    QVERIFY(height > 0);
    const QString codec = Orbel::Foundation::getQString(format->videoCodec);
    const double frame = double(format->frameDuration) / format->timescale;
    // When finished: Show Movie File.
    steps.panel()->whenFinishedPopup()->setCurrentIndex(int(RenderPostAction::ShowMovieFile));
    keepStage("render-dialog");

    const QString movie = folder.filePath("Trip.mov");
    // The dialog may delete its panel as soon as a failed render has reported.
    const QPointer<QProgressBar> progress = steps.panel()->progressBar();
    QVERIFY(steps.startRender(*render, movie));
    QVERIFY(waitFor([&] { return steps.end().reported || (progress && progress->value() > 0); }, 120000));
    keepStage("rendering");
    QVERIFY(waitFor([&] { return steps.end().reported; }, 500000));
    keepStage("finished");
    QVERIFY2(steps.end().success, qPrintable(steps.end().error));
    QVERIFY(QFileInfo(movie).isFile());
    QCOMPARE(handedOff, QStringList{"reveal " + movie});

    const QJsonObject probed = probe(movie);
    QVERIFY2(probed.value("format").toObject().value("format_name").toString().contains("mov"),
             qPrintable(QJsonDocument(probed).toJson()));
    const QJsonObject video = videoStream(probed);
    QCOMPARE(video.value("codec_name").toString(), probedCodecName(codec));
    QCOMPARE(video.value("width").toInt(), width);
    QCOMPARE(video.value("height").toInt(), height);
    const double duration = video.value("duration").toString().toDouble();
    const double expectedDuration = double(motionModel()->totalExportDuration().seconds());
    QVERIFY2(std::fabs(duration - expectedDuration) <= frame + 1e-6,
             qPrintable(QStringLiteral("%1 s against %2 s").arg(duration).arg(expectedDuration)));
}

void KinemoraTest::testKilledRenderToolIsReported()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    MakeMovieSteps::handNothingToTheDesktop(*window);
    QCOMPARE(window->movieHandOff().failureReportDelayMs, 2500);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList photos = MakeMovieSteps::writePhotos(folder.path(), 3);
    QVERIFY(!photos.isEmpty());
    // A user's file of the name the render tool's temporary would take.
    {
        QFile users(folder.filePath("Killed-temp.mov"));
        QVERIFY(users.open(QIODevice::WriteOnly));
        users.write("the user's own file");
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    window->processFiles(photos, nullptr, 0);
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) >= 3; }));
    MakeMovieSteps steps(*this);
    const QPointer<RenderDialog> render = steps.openRenderDialog(QStringLiteral("640"));
    QVERIFY(render);
    QVERIFY(steps.startRender(*render, folder.filePath("Killed.mov")));

    // The tool is killed once it has begun to render.
    QProcess* tool = steps.renderingTool(render);
    QVERIFY(tool);
    keepStage("before-kill");
    QVERIFY(::kill(pid_t(tool->processId()), SIGKILL) == 0);
    QVERIFY(waitFor([&] { return steps.end().reported; }));
    QVERIFY(!steps.end().success);
    QVERIFY(!steps.end().error.isEmpty());

    // Nothing yet, and the window keeps handling events during the wait.
    const auto boxes = [window] {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            if (box->isVisible())
                shown << box;
        }
        return shown;
    };
    QVERIFY(boxes().isEmpty());
    bool handled = false;
    QTimer::singleShot(0, window, [&handled] { handled = true; });
    QVERIFY(waitFor([&] { return handled; }));
    QVERIFY(boxes().isEmpty());
    keepStage("waiting");

    QVERIFY(waitFor([&] { return !boxes().isEmpty(); }, 30000));
    // The wait of 2.5 s, less the moment between the window's hearing of the end and this check's.
    QVERIFY(steps.end().since.elapsed() >= 2400);
    QMessageBox* box = boxes().first();
    keepStage("problem");
    QCOMPARE(box->windowTitle(), QStringLiteral("Problem Making Movie"));
    QCOMPARE(box->text(), steps.end().error);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QVERIFY(waitFor([&] { return boxes().isEmpty(); }));
    // Nothing of the killed render is left beside the movie, and the user's file is as it was.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
    QFile users(folder.filePath("Killed-temp.mov"));
    QVERIFY(users.open(QIODevice::ReadOnly));
    QCOMPARE(users.readAll(), QByteArray("the user's own file"));
}

void KinemoraTest::testCrashedRenderToolIsReported()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    MakeMovieSteps::handNothingToTheDesktop(*window);
    // Not the first launch, and no crash taken as reported yet: the crash reporter offers what it finds.
    Orbel::Application::Metrics().increaseMetric(QStringLiteral("launch-count"));
    Orbel::Application::Metrics().increaseMetric(QStringLiteral("launch-count"));
    QSettings().remove(QStringLiteral("info/last_crash_date"));
    // The checks' program keeps its data in Qt's test folders; the render tool, started from here, is
    // given the same folder, so its crash log lands where the program looks, as it does outside the checks.
    const Kinemora::Testing::ScopedVariable toolData(
        "XDG_DATA_HOME", QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList photos = MakeMovieSteps::writePhotos(folder.path(), 3);
    QVERIFY(!photos.isEmpty());
    // A user's file of the name the render tool's temporary would take.
    {
        QFile users(folder.filePath("Crashed-temp.mov"));
        QVERIFY(users.open(QIODevice::WriteOnly));
        users.write("the user's own file");
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    window->processFiles(photos, nullptr, 0);
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) >= 3; }));
    MakeMovieSteps steps(*this);
    const QPointer<RenderDialog> render = steps.openRenderDialog(QStringLiteral("640"));
    QVERIFY(render);
    QVERIFY(steps.startRender(*render, folder.filePath("Crashed.mov")));

    // The tool crashes once it has begun to render, as a fault in it would make it.
    QProcess* tool = steps.renderingTool(render);
    QVERIFY(tool);
    // The crash reporter's dialog runs its own event loop: it is answered from a timer, as a user would,
    // looking at it, then pressing Ignore.
    bool offered = false;
    QStringList reportTexts;
    const std::unique_ptr<QTimer> answer = std::make_unique<QTimer>();
    answer->setInterval(50);
    QObject::connect(answer.get(), &QTimer::timeout, answer.get(), [&offered, &reportTexts, timer = answer.get()] {
        auto* report = qobject_cast<Orbel::Application::CrashReporterDialog*>(QApplication::activeModalWidget());
        if (!report || !report->isVisible())
            return;
        timer->stop();
        offered = true;
        for (QLabel* label : report->findChildren<QLabel*>())
            reportTexts << label->text();
        keepStage("crash-report");
        for (QPushButton* button : report->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Ignore") && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        report->reject();
    });
    answer->start();
    QVERIFY(::kill(pid_t(tool->processId()), SIGSEGV) == 0);
    QVERIFY(waitFor([&] { return steps.end().reported; }));
    QVERIFY(!steps.end().success);
    const QString crashed = QStringLiteral("The movie could not be made: the render tool Pressrun crashed (%1, signal "
                                           "%2). Please contact the software vendor.")
                                .arg(QString::fromLocal8Bit(::strsignal(SIGSEGV)))
                                .arg(SIGSEGV);
    QCOMPARE(steps.end().error, crashed);

    // Then the window says the movie could not be made, and why.
    const auto boxes = [window] {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            if (box->isVisible())
                shown << box;
        }
        return shown;
    };
    QVERIFY(waitFor([&] { return !boxes().isEmpty(); }, 30000));
    // The crash report was offered first, as the tool's.
    QVERIFY(offered);
    QVERIFY2(
        reportTexts.join('\n').contains("The render tool Pressrun seems to have crashed while it was making a movie"),
        qPrintable(reportTexts.join(" | ")));
    QVERIFY2(!reportTexts.join('\n').contains("last time it was run"), qPrintable(reportTexts.join(" | ")));
    QMessageBox* box = boxes().first();
    keepStage("crashed-problem");
    QCOMPARE(box->windowTitle(), QStringLiteral("Problem Making Movie"));
    QCOMPARE(box->text(), crashed);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QVERIFY(waitFor([&] { return boxes().isEmpty(); }));

    // Nothing of the render is left beside the movie, and the user's file is as it was.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
    QFile users(folder.filePath("Crashed-temp.mov"));
    QVERIFY(users.open(QIODevice::ReadOnly));
    QCOMPARE(users.readAll(), QByteArray("the user's own file"));
}
