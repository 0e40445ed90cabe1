// Frame renderers over separate copies of one movie, on threads side by side: photos panned and zoomed
// with dissolves, a 3-D drawing list over them, motion blur on every other frame. Every thread must give
// the frames of a renderer that ran alone.
#include "MotionFramework/Rendering/Exporter.h"

#include "ClipStructureSupport.h"
#include "MotionPathTestSupport.h"

#include "Imaging/ImageChecksum.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/URL.h"
#include "Support/TemporaryFolder.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <thread>
#include <vector>

using namespace MotionTest;
using Kinemora::Testing::keyFrame;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
namespace Keys = Orbel::Imaging::RenderSessionKeys;

namespace {

const float Wide = 16.0f / 9.0f;

// A turning card drawn by OpenGL: a gradient on a quad rotated with the time.
class TurningCardClip : public TimedClip {
public:
    TurningCardClip()
        : TimedClip(10.0f, Wide)
    {
    }

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override
    {
        const auto clip = std::make_shared<TurningCardClip>();
        clip->copyFrom(shared_from_this(), keepIdentity);
        return clip;
    }

    ImageModelPtr imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr&) override
    {
        auto* factory = Orbel::Imaging::ImageModelFactory::instance();
        const auto card = factory->imageModelWithLinearGradient(
            Orbel::geometry::Point(0, 0), Orbel::geometry::Point(size.width, size.height), size,
            Orbel::Graphics::Color(1, 0.5f, 0, 1), Orbel::Graphics::Color(0, 0.3f, 1, 0.6f));
        Orbel::geometry::AffineTransform turn;
        turn.rotate(40.0 * t.seconds(), 0, 0, 1);
        turn.scale(0.7, 0.7, 1);
        return factory->imageModelFromDrawingList({Orbel::Imaging::DrawingListEntry(card, turn, {})}, size);
    }
};

QByteArray photoBytes(int index)
{
    QImage photo(160, 120, QImage::Format_RGB32);
    QPainter painter(&photo);
    for (int y = 0; y < photo.height(); y += 8)
        painter.fillRect(0, y, photo.width(), 8, QColor::fromHsv((index * 70 + y * 2) % 360, 200, 120 + y));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPoint(40 + index * 30, 60), 30, 20);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 90);
    return bytes;
}

// Three photos of 2 s, each from the whole photo to a centred crop, joined by 0.5 s dissolves, with the
// card over the middle of the frame.
std::shared_ptr<NewMotionModel> movie(const Kinemora::Testing::TemporaryFolder& folder)
{
    const auto track = std::make_shared<NewConnectedClip>(Wide);
    track->setClipType(PhotoTrackRole);
    for (int i = 0; i < 3; ++i) {
        const QString path = folder.writeFile(QString("photo%1.jpg").arg(i), photoBytes(i));
        const auto pathClip = Kinemora::Testing::motionPathOfPhotoFile(
            path, Size(160, 120),
            {keyFrame(true, 0, 2, Rectangle(0, 15, 160, 90)), keyFrame(true, 0, 0, Rectangle(32, 33, 96, 54))}, Wide);
        const auto connector = std::make_shared<ClipConnector>();
        connector->initialize(pathClip, i < 2 ? std::make_shared<Transition>(MediaTime(0.5f)) : nullptr);
        track->insertClipConnector(connector, track->clipCount());
    }
    const auto model = NewMotionModel::newMotionModel(Wide, Orbel::Graphics::Color::black());
    model->compositedClip()->addClip(track, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    model->compositedClip()->addClip(std::make_shared<TurningCardClip>(), Rectangle(0.25f, 0.25f, 0.5f, 0.5f),
                                     MEDIA_TIME_ZERO);
    return model;
}

using Kinemora::Testing::checksum;

// The checksums of the movie's frames, rendered by one renderer with a session of its own.
std::vector<std::uint64_t> frameChecksums(const std::shared_ptr<NewMotionModel>& model)
{
    Exporter exporter(model);
    const auto session = boost::make_shared<MotionSession>();
    std::vector<std::uint64_t> sums;
    for (int frame = 0; frame < 10; ++frame) {
        session->setUnsignedIntValue(frame % 2 == 0 ? 1 : 3, Keys::MotionBlurSampleCount);
        const float t = frame * 0.5f;
        sums.push_back(checksum(
            exporter.imageForTimeInterval(TimeInterval(MediaTime(t), MediaTime(t + 0.1f)), Size(96, 54), session)));
    }
    return sums;
}

} // namespace

TEST(ExporterThreads, FourRenderersOnFourThreadsGiveTheFramesOfOne)
{
    Kinemora::Testing::TemporaryFolder folder;
    const auto original = movie(folder);

    // Copies are made on the main thread; each thread then owns its copy and its session.
    std::vector<std::uint64_t> alone;
    {
        const auto copy = original->copy(false);
        std::thread single([&] { alone = frameChecksums(copy); });
        single.join();
    }
    ASSERT_EQ(alone.size(), 10u);
    EXPECT_NE(alone[0], alone[4]);

    std::vector<std::shared_ptr<NewMotionModel>> copies;
    for (int i = 0; i < 4; ++i)
        copies.push_back(original->copy(false));
    std::vector<std::vector<std::uint64_t>> results(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { results[i] = frameChecksums(copies[i]); });
    for (auto& thread : threads)
        thread.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(results[i], alone) << "thread " << i;

    // The photos' load reports posted to the main thread find their entries or do nothing.
    Orbel::Foundation::ExecuteMainThreadFunctions();
}
