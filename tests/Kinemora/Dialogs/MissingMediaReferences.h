#pragma once
// Media references of files given by path and kind, for the tests of the missing-media list and the
// gathering; a set orders its references by address, so a test finds its rows by path.
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

namespace Kinemora::Testing {

using MediaFile = std::pair<QString, Orbel::MotionFramework::MediaReference::MediaRole>;

inline Orbel::Foundation::URL mediaFileURL(const QString& path)
{
    return Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path));
}

inline QString mediaFilePath(const Orbel::Foundation::URL& url)
{
    return Orbel::Foundation::getQString(url.localFile());
}

inline std::shared_ptr<Orbel::MotionFramework::MediaReferences> mediaReferences(const std::vector<MediaFile>& files)
{
    const auto references = std::make_shared<Orbel::MotionFramework::MediaReferences>();
    for (const MediaFile& file : files)
        references->addMediaReference(
            std::make_shared<Orbel::MotionFramework::MediaReference>(mediaFileURL(file.first), file.second));
    return references;
}

} // namespace Kinemora::Testing
