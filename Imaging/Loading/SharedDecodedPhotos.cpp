#include "Imaging/Loading/SharedDecodedPhotos.h"

#include "Imaging/Images/BitmapSource.h"
#include "Platform/Files/FileIdentity.h"

#include <boost/weak_ptr.hpp>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace Orbel::Imaging {

namespace {

struct SharedDecodedPhoto {
    Kinemora::Platform::FileIdentity identity;
    boost::weak_ptr<BitmapSource> bitmap;
    // A caller decodes this version of the file now; others wait for its result.
    bool decoding = false;
};

struct SharedDecodedPhotos {
    std::mutex mutex;
    std::condition_variable decoded;
    std::map<QString, SharedDecodedPhoto> table;
};

// Never destroyed: loader threads may still decode, wait and wake others when static destructors run.
SharedDecodedPhotos& sharedDecodedPhotos()
{
    static auto* shared = new SharedDecodedPhotos;
    return *shared;
}

// Ends the decode the caller claimed, also when it throws: keeps the result (unless null) for the next
// callers and wakes those waiting for it.
class SharedDecodeClaim {
public:
    SharedDecodeClaim(const QString& path, const Kinemora::Platform::FileIdentity& identity)
        : m_path(path)
        , m_identity(identity)
    {
    }
    ~SharedDecodeClaim()
    {
        SharedDecodedPhotos& shared = sharedDecodedPhotos();
        {
            const std::lock_guard<std::mutex> lock(shared.mutex);
            auto& table = shared.table;
            // Entries whose photos nobody holds any more go, so the table stays as small as what is held.
            for (auto each = table.begin(); each != table.end();) {
                const bool ours = each->first == m_path && each->second.decoding && each->second.identity == m_identity;
                if (ours) {
                    each->second.decoding = false;
                    each->second.bitmap = m_decoded;
                }
                each = !each->second.decoding && each->second.bitmap.expired() ? table.erase(each) : std::next(each);
            }
        }
        shared.decoded.notify_all();
    }
    SharedDecodeClaim(const SharedDecodeClaim&) = delete;
    SharedDecodeClaim& operator=(const SharedDecodeClaim&) = delete;

    void setDecoded(const boost::shared_ptr<BitmapSource>& decoded) { m_decoded = decoded; }

private:
    const QString m_path;
    const Kinemora::Platform::FileIdentity m_identity;
    boost::shared_ptr<BitmapSource> m_decoded;
};

} // namespace

boost::shared_ptr<BitmapSource> sharedDecodedPhoto(const QString& path,
                                                   const std::function<boost::shared_ptr<BitmapSource>()>& decode)
{
    // Taken before decoding: a file that changes meanwhile is decoded again by the next caller.
    const std::optional<Kinemora::Platform::FileIdentity> identity = Kinemora::Platform::fileIdentity(path);
    if (!identity)
        return decode();
    {
        SharedDecodedPhotos& shared = sharedDecodedPhotos();
        std::unique_lock<std::mutex> lock(shared.mutex);
        auto& table = shared.table;
        for (;;) {
            const auto found = table.find(path);
            if (found == table.end())
                break;
            SharedDecodedPhoto& entry = found->second;
            if (entry.identity == *identity) {
                if (boost::shared_ptr<BitmapSource> kept = entry.bitmap.lock())
                    return kept;
                // The same file is being decoded by another caller: one decoded copy serves both.
                if (entry.decoding) {
                    shared.decoded.wait(lock);
                    continue;
                }
            } else if (entry.decoding) {
                // Another version of the file is being decoded: this one is decoded apart and not kept.
                lock.unlock();
                return decode();
            }
            table.erase(found);
            break;
        }
        table[path] = SharedDecodedPhoto{*identity, {}, true};
    }
    SharedDecodeClaim claim(path, *identity);
    boost::shared_ptr<BitmapSource> decoded = decode();
    claim.setDecoded(decoded);
    return decoded;
}

} // namespace Orbel::Imaging
