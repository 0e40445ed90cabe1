/*
 * Builds a slide show whose input is the same on every run. Photos are computed from their index
 * and size, encoded as JPEG and written to the folder, and the motion model then refers to them by
 * file URL. Each photo becomes a two-key-frame motion path, each path goes into a connector, and
 * the connectors line up on one photo track over black.
 */
#include "Support/ReferenceJob.h"

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Kinemora::Benchmarks {

namespace {

using namespace Orbel::MotionFramework;
using Orbel::geometry::Rectangle;

std::shared_ptr<KeyFrame> keyFrame(float hold, float motion, const Rectangle& frame)
{
    return std::make_shared<KeyFrame>(true, MediaTime(hold), MediaTime(motion), false, 0.2f, false, 0.8f, frame, true,
                                      Orbel::geometry::Point(), Orbel::geometry::Point(), true, 0.0f);
}

// Where each photo's crop ends, as fractions of the free room: the camera moves a different way each time.
const float CropPlaces[][2] = {{0.5f, 0.5f}, {0.1f, 0.2f}, {0.9f, 0.8f}, {0.2f, 0.9f}, {0.8f, 0.1f}};

} // namespace

QByteArray referencePhotoJPEG(int index, int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    // The seed depends on the index alone, and unsigned arithmetic wraps by definition, so the
    // noise repeats exactly.
    std::uint32_t noise = 2654435761u * std::uint32_t(index + 1);
    const float phase = float(index) * 0.7f;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(photo.scanLine(y));
        const float fy = float(y) / float(height);
        for (int x = 0; x < width; ++x) {
            // Waves follow fractions of the size and scale with the photo, while the noise and the
            // blue squares stay at pixel scale.
            const float fx = float(x) / float(width);
            // One step per pixel in row order: skipping pixels or swapping the loops would change
            // the photo.
            noise = noise * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the jitter runs from -8 to 7; the low bits of
            // such a generator repeat too soon.
            const int jitter = int(noise >> 28) - 8;
            const float wave = std::sin(fx * 9.0f + phase) * std::cos(fy * 7.0f - phase);
            const int red = int(128 + 90 * wave + 30 * fx) + jitter;
            const int green = int(100 + 80 * fy + 40 * std::sin(fx * 31.0f + fy * 17.0f)) + jitter;
            // Squares of 16 pixels differ by 12 levels, and an odd index swaps them.
            const int blue = int(140 - 70 * wave + ((x / 16 + y / 16 + index) % 2) * 12) + jitter;
            // Red comes closest to the limit, just under 128 + 90 + 30 + 7 = 255. With larger
            // factors the clamp matters, since qRgb would wrap a channel.
            row[x] = qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 90);
    return bytes;
}

std::shared_ptr<NewMotionModel> buildReferenceJob(const QString& folder, const ReferenceJobOptions& options)
{
    const float a = options.aspectRatio;
    const auto track = std::make_shared<NewConnectedClip>(a);
    track->setClipType(PhotoTrackRole);
    const Rectangle photo(0, 0, float(options.photoWidth), float(options.photoHeight));
    const Rectangle whole = photo.fitToAspectRatio(a);
    // One fraction for both sides keeps the crop in the movie's aspect ratio.
    const float cropWidth = whole.size.width * options.cropFraction;
    const float cropHeight = whole.size.height * options.cropFraction;

    for (int i = 0; i < options.photoCount; ++i) {
        // The size is in the name (photo-00-3000x2000.jpg), so jobs of different sizes can share a
        // folder.
        const QString file = QDir(folder).filePath(
            QString("photo-%1-%2x%3.jpg").arg(i, 2, 10, QChar('0')).arg(options.photoWidth).arg(options.photoHeight));
        // Only the name is compared: after a change to the photo generator, old files must be
        // deleted to be made anew.
        if (!QFile::exists(file)) {
            QFile output(file);
            if (output.open(QIODevice::WriteOnly))
                output.write(referencePhotoJPEG(i, options.photoWidth, options.photoHeight));
        }
        auto entry = std::make_shared<ImageSetEntry>();
        entry->initialize(
            std::make_shared<MediaReference>(Orbel::Foundation::URL::fromLocalFile(file.toStdWString().c_str()),
                                             MediaReference::MEDIA_ROLE_IMAGE),
            ImageSetEntry::ROTATE_0, Orbel::Foundation::Data(), photo.size);
        // The sixth photo starts the five places over.
        const float* place = CropPlaces[i % (sizeof CropPlaces / sizeof CropPlaces[0])];
        // With a crop of 0.6 the free room is 0.4 of the width, so place 0.1 sets the left edge
        // 0.04 of the width in.
        const Rectangle crop(whole.origin.x() + (whole.size.width - cropWidth) * place[0],
                             whole.origin.y() + (whole.size.height - cropHeight) * place[1], cropWidth, cropHeight);
        // The first key frame carries all the time; the last, with zero hold and motion, only sets
        // where the camera arrives.
        const auto motionPath =
            NewMotionPath::newMotionPath({keyFrame(0, options.photoSeconds, whole), keyFrame(0, 0, crop)}, entry, a);
        const auto connector = std::make_shared<ClipConnector>();
        // No dissolve follows the last photo: 20 photos have 19, giving 20 * 5 - 19 * 1 = 81 s.
        const bool last = i + 1 == options.photoCount;
        connector->initialize(motionPath,
                              last ? nullptr : std::make_shared<Transition>(MediaTime(options.dissolveSeconds)));
        track->insertClipConnector(connector, track->clipCount());
    }
    const auto model = NewMotionModel::newMotionModel(a, Orbel::Graphics::Color::black());
    model->compositedClip()->addClip(track, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return model;
}

} // namespace Kinemora::Benchmarks
