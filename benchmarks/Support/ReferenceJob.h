#pragma once
// The reference job of the render benchmarks: a slide show of generated photos, each panned and zoomed
// from the whole photo to a crop, joined by dissolves. The defaults are the reference (20 photos of
// 3000 x 2000, 5 s each, to a 60% crop, 1 s dissolves, 16:9); smaller ones suit quick runs.
// Thread contract: main thread (it builds a motion model).
#include <QString>

#include <memory>

namespace Orbel::MotionFramework {
class NewMotionModel;
}

namespace Kinemora::Benchmarks {

struct ReferenceJobOptions {
    int photoCount = 20;
    int photoWidth = 3000;
    int photoHeight = 2000;
    float photoSeconds = 5.0f;
    float dissolveSeconds = 1.0f;
    float aspectRatio = 16.0f / 9.0f;
    // The last key frame's share of the whole photo's width and height.
    float cropFraction = 0.6f;
};

// The same photo for the same index and size on every run: smooth colour fields, fine detail and a little
// noise, as a camera gives them.
QByteArray referencePhotoJPEG(int index, int width, int height);

// Writes the job's photos into the folder (photo-NN-WxH.jpg; files already there are kept) and returns the
// movie over them. Its length is photoCount * photoSeconds - (photoCount - 1) * dissolveSeconds.
std::shared_ptr<Orbel::MotionFramework::NewMotionModel> buildReferenceJob(const QString& folder,
                                                                          const ReferenceJobOptions& options = {});

} // namespace Kinemora::Benchmarks
