#pragma once
// Photos held in memory instead of a file, keyed by URL, and the decoding of a URL's photo.
// Thread-safe.
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include <cstdint>
#include <list>
#include <map>

namespace Orbel::Imaging {

class BitmapSource;

class DataLoader {
public:
    using Registration = std::uint64_t;

    static DataLoader& instance();

    // Not used: a copy is a new, empty loader.
    DataLoader(const DataLoader& other);
    DataLoader& operator=(const DataLoader& other);

    // The bytes replace what earlier registrations of the URL give until this registration is removed.
    Registration registerData(const Foundation::URL& url, const Foundation::Data& data);
    // Removes every registration of the URL.
    void unregisterData(const Foundation::URL& url);
    // Removes only this registration, so one owner of a URL's bytes never drops another's.
    void unregisterData(const Foundation::URL& url, Registration registration);
    // The latest registered bytes of the URL; empty when there are none.
    Foundation::Data dataForURL(const Foundation::URL& url);
    // The registered bytes decoded, else the local file decoded (shared with every other holder of the same
    // file's photo, sharedDecodedPhoto); null when neither decodes.
    boost::shared_ptr<BitmapSource> bitmapSourceForURL(const Foundation::URL& url);

private:
    DataLoader() = default;

    struct Entry {
        Registration registration;
        Foundation::Data data;
    };

    boost::mutex m_mutex;
    Registration m_last_registration = 0;
    // Latest registration last.
    std::map<Foundation::URL, std::list<Entry>> m_data;
};

} // namespace Orbel::Imaging
