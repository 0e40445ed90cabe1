#pragma once
// What a sequence clip tells of itself through its metadata: the file name with its suffix, the title the
// user gave it (else the file's base name), the date it was taken (else its file's modification date) and
// its thumbnail. Blank slides have no name and no date.
// Thread contract: main thread only.
#include <QDateTime>
#include <QString>

#include <memory>

#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {
class ImageModel;
}
namespace Orbel::MotionFramework {
class NewClip;
}

struct SequenceClipFacts {
    QString name;
    QString title;
    // Invalid when the clip has no date.
    QDateTime date;
};

// All three from one reading of the metadata (which reads the photo file).
SequenceClipFacts sequenceClipFacts(const Orbel::MotionFramework::NewClip& clip);
// "filename", or an empty text.
QString sequenceClipName(const Orbel::MotionFramework::NewClip& clip);
// The clip's thumbnail for the size; null when it has none (yet).
boost::shared_ptr<Orbel::Imaging::ImageModel> sequenceClipThumbnail(Orbel::MotionFramework::NewClip& clip, int width,
                                                                    int height);
