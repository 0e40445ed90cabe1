/*
 * Reads a graphic's file into memory, tells SVG from bitmap and finds the natural size, either on
 * the calling thread or on a detached one that passes the result to the main-thread queue. Failure
 * is not reported separately: the result simply has an empty natural size, which readable() tests.
 */
#include "MotionFramework/ObjectClips/GraphicFile.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/SVGDocument.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"
#include "Platform/Files/RegularFile.h"

#include <boost/thread/thread.hpp>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <optional>

namespace Orbel::MotionFramework {

GraphicFile readGraphicFile(const Foundation::String& path)
{
    GraphicFile file;
    const QString name = Foundation::getQString(path);
    const std::optional<QByteArray> read = Kinemora::Platform::readRegularFile(name, MaximumGraphicFileBytes);
    if (!read || read->isEmpty())
        return file;
    file.bytes = Foundation::makeData(*read);
    // The name is tested first, so the bytes are examined only when it does not end in "svg".
    file.isSVG = name.endsWith(QLatin1String("svg"), Qt::CaseInsensitive) || Imaging::isSVGDocument(file.bytes);
    if (file.isSVG) {
        file.naturalSize = Imaging::svgDocumentSize(file.bytes);
        return file;
    }
    QByteArray encoded = Foundation::getQByteArray(file.bytes);
    // The buffer refers to the array without owning it, so the array must outlive the reader.
    QBuffer buffer(&encoded);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    file.bitmap = Imaging::ImageModelFactory::instance()->imageModelFromData(file.bytes);
    // Both the decoded picture and a size from the reader are needed; with one missing the bitmap
    // is dropped and the file counts as unreadable.
    if (file.bitmap && size.isValid() && !size.isEmpty())
        file.naturalSize = geometry::Size(float(size.width()), float(size.height()));
    else
        file.bitmap.reset();
    return file;
}

void readGraphicFileInBackground(const Foundation::String& path, std::function<void(const GraphicFile&)> handler)
{
    const auto readAndHandBack = [path, handler] {
        const GraphicFile file = readGraphicFile(path);
        Foundation::PerformFunctionOnMainThread([file, handler] { handler(file); });
    };
    try {
        boost::thread(readAndHandBack).detach();
    } catch (const boost::thread_resource_error&) {
        // No thread to be had: read here, and still hand back through the queue as promised.
        readAndHandBack();
    }
}

} // namespace Orbel::MotionFramework
