#include "Imaging/Loading/SharedDecodedPhotos.h"

#include "Imaging/Images/BitmapSource.h"
#include "Platform/Files/FileIdentity.h"

#include <boost/weak_ptr.hpp>

#include <map>
#include <mutex>
#include <optional>

namespace Orbel::Imaging {

namespace {

struct SharedDecodedPhoto {
    Kinemora::Platform::FileIdentity identity;
    boost::weak_ptr<BitmapSource> bitmap;
};

std::mutex sharedDecodedPhotosMutex;
// Never destroyed: loader threads may still decode when static destructors run.
std::map<QString, SharedDecodedPhoto>& sharedDecodedPhotoTable()
{
    static auto* table = new std::map<QString, SharedDecodedPhoto>;
    return *table;
}

} // namespace

boost::shared_ptr<BitmapSource> sharedDecodedPhoto(const QString& path,
                                                   const std::function<boost::shared_ptr<BitmapSource>()>& decode)
{
    // Taken before decoding: a file that changes meanwhile is decoded again by the next caller.
    const std::optional<Kinemora::Platform::FileIdentity> identity = Kinemora::Platform::fileIdentity(path);
    if (!identity)
        return decode();
    {
        const std::lock_guard<std::mutex> lock(sharedDecodedPhotosMutex);
        auto& table = sharedDecodedPhotoTable();
        const auto found = table.find(path);
        if (found != table.end()) {
            if (found->second.identity == *identity) {
                if (boost::shared_ptr<BitmapSource> kept = found->second.bitmap.lock())
                    return kept;
            }
            table.erase(found);
        }
    }
    const boost::shared_ptr<BitmapSource> decoded = decode();
    if (!decoded)
        return decoded;
    const std::lock_guard<std::mutex> lock(sharedDecodedPhotosMutex);
    auto& table = sharedDecodedPhotoTable();
    // Entries whose photos nobody holds any more go, so the table stays as small as what is held.
    for (auto each = table.begin(); each != table.end();)
        each = each->second.bitmap.expired() ? table.erase(each) : std::next(each);
    table[path] = SharedDecodedPhoto{*identity, decoded};
    return decoded;
}

} // namespace Orbel::Imaging
