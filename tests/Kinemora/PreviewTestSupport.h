#pragma once
// Previews for tests: documents of generated photos and titles, a player over them, a preview view of
// a given size, and what the player draws for a rectangle as a picture of the view.
#include "DocumentSupport.h"
#include "MediaFileSupport.h"
#include "Support/ChildRun.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"

#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Playback/PlayerPainter.h"
#include "OrbelFoundation/Color.h"
#include "TitleClipTestSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <memory>

namespace Kinemora::Testing {

// Like runsOnXDisplay, for the preview's OpenGL: the test runs on the X platform with Mesa's software
// renderer (a child process when this one has another platform or renderer); skipped without a display.
inline bool runsOnXWithSoftwareGL()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY")
        && (QGuiApplication::platformName() != QLatin1String("xcb") || qgetenv("LIBGL_ALWAYS_SOFTWARE") != "1")) {
        QByteArray output;
        EXPECT_TRUE(passesInChildProcess({{{"QT_QPA_PLATFORM", "xcb"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}}, {}}, &output))
            << output.toStdString();
        return false;
    }
    return runsOnXDisplay();
}

// The window's background colour of its preview.
inline Orbel::Graphics::Color previewBackground()
{
    return Orbel::Graphics::Color::gray(0.9f);
}

// A 16:9 photo (the movie's shape) with a diagonal gradient and a dark square, so that a shifted or scaled frame shows.
inline bool writeGradientPhoto(const QString& path, QColor from, QColor to)
{
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 360);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(400, 80, 120, 120), QColor(20, 20, 30));
    painter.end();
    return image.save(path, "PNG");
}

// A document of `count` generated photos on one photo track.
inline std::shared_ptr<DocumentModel> documentWithPhotos(const TemporaryFolder& folder, int count)
{
    const auto model = newDocument();
    const auto track = model->addPhotoTrack();
    for (int n = 0; n < count; ++n) {
        const QString path = folder.filePath(QStringLiteral("photo%1.png").arg(n));
        EXPECT_TRUE(writeGradientPhoto(path, QColor::fromHsv((n * 97) % 360, 220, 230),
                                       QColor::fromHsv((n * 97 + 150) % 360, 160, 120)));
        model->receiveImage(nullptr, fileURL(path), track, nullptr, true);
    }
    return model;
}

// A title on a new object track, centred at the location (unit coordinates, y up).
inline std::shared_ptr<Orbel::MotionFramework::NewTitleClip> addTitle(const std::shared_ptr<DocumentModel>& model,
                                                                      Orbel::geometry::Point location,
                                                                      float start = 0.0f, float seconds = 3.0f)
{
    using Orbel::MotionFramework::MediaTime;
    const auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
        TitleTest::titleText(L"Harbour"), location, MediaTime(seconds), MediaTime(0.0f), MediaTime(0.0f));
    model->addObjectTrack()->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(start));
    return title;
}

inline std::shared_ptr<Orbel::MotionFramework::Player> playerFor(const std::shared_ptr<DocumentModel>& model)
{
    return std::make_shared<Orbel::MotionFramework::Player>(model->motionModel(), previewBackground());
}

// Keeps what the player hands it.
class KeptFramePainter : public Orbel::MotionFramework::PlayerPainter {
public:
    void drawImageModel(Orbel::MotionFramework::ImageModelPtr imageModel) override { frame = imageModel; }
    Orbel::MotionFramework::ImageModelPtr frame;
};

// The player's frame for the movie rectangle drawn, as the preview draws it, over the background of a
// view of the size: the picture the preview should show.
inline QImage playerPicture(Orbel::MotionFramework::Player& player, QSize viewSize,
                            const Orbel::geometry::Rectangle& movie)
{
    const auto kept = std::make_shared<KeptFramePainter>();
    player.drawImage(kept, movie);
    QImage picture(viewSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(getQColor(previewBackground()));
    if (!kept->frame)
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(0, viewSize.height());
    painter.scale(1, -1);
    Orbel::Imaging::drawImageModel(painter, kept->frame,
                                   Orbel::geometry::Rectangle(0, 0, float(viewSize.width()), float(viewSize.height())));
    painter.end();
    return picture;
}

} // namespace Kinemora::Testing
