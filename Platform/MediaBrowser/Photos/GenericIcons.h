#pragma once
// The icons shown in place of a thumbnail: a movie's, and a picture's while it decodes or when it cannot.
// Thread contract: main thread only.
class QPixmap;

namespace Kinemora::Platform {

QPixmap genericVideoIcon(int edge);
QPixmap genericPhotoIcon(int edge);

} // namespace Kinemora::Platform
