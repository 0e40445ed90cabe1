#pragma once
// The render tool's movies checked against frames rendered in the test: the arguments of a render run, a
// frame of the written movie decoded by the ffmpeg program, and how far it is from the frame rendered here.
#include <boost/make_shared.hpp>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "PressrunToolSupport.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"

namespace PressrunTest {

// A render of the model archive into the movie with the format archive and the plug-in folder, with motion blur.
inline QStringList renderArguments(const QString& formatFile, const QString& modelFile, const QString& movie,
                                   const QString& plugInFolder)
{
    return {"render",
            "--motion-blur",
            "1",
            "--format-encoded-utf8",
            hex(formatFile),
            "--in-encoded-utf8",
            hex(modelFile),
            "--out-encoded-utf8",
            hex(movie),
            "--plugin-dir-encoded-utf8",
            hex(plugInFolder)};
}

// Frame `index` of the movie's first video stream as 32-bit B, G, R, A rows.
inline QByteArray decodedFrame(const QString& movie, int index)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", movie, "-map", "0:v:0", "-vf", QString("select=eq(n\\,%1)").arg(index),
                  "-sws_flags", "bicubic+accurate_rnd+full_chroma_int", "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                  "bgra", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return ffmpeg.readAllStandardOutput();
}

// Per colour channel: the mean and the largest difference of a decoded frame from the rendered one.
struct FrameDifference {
    double mean = 255;
    int worst = 255;
};

// Frame `index` of the model at 30 frames per second, rendered here at the size, against the decoded frame;
// the largest difference when either is not of the size.
inline FrameDifference differenceFromRendered(const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& model,
                                              const QByteArray& frame, int index, int width, int height)
{
    using namespace Orbel::MotionFramework;
    Exporter exporter(model);
    const QImage expected = Orbel::Imaging::getQImage(
        exporter.imageForTimeInterval(TimeInterval(MediaTime(index / 30.0f), MediaTime((index + 1) / 30.0f)),
                                      Orbel::geometry::Size(width, height), boost::make_shared<MotionSession>()));
    FrameDifference difference;
    if (expected.size() != QSize(width, height) || frame.size() != width * height * 4)
        return difference;
    const auto* decoded = reinterpret_cast<const unsigned char*>(frame.constData());
    long total = 0;
    difference.worst = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = expected.constScanLine(y);
        for (int x = 0; x < width * 4; ++x) {
            if (x % 4 == 3)
                continue;
            const int channel = std::abs(int(row[x]) - int(decoded[y * width * 4 + x]));
            total += channel;
            difference.worst = std::max(difference.worst, channel);
        }
    }
    difference.mean = double(total) / (width * height * 3);
    return difference;
}

} // namespace PressrunTest
