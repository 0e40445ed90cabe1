/*
 * Keeps a list of byte registrations per URL and decodes a URL's photo from the newest of them, or
 * from the local file when there are none. Registration numbers let an owner take back just its
 * own bytes, which uncovers the ones registered before. One mutex guards the map and the counter,
 * and it is not held while a photo is decoded.
 */
#include "Imaging/Loading/DataLoader.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Loading/SharedDecodedPhotos.h"

#include <boost/make_shared.hpp>
#include <boost/thread/locks.hpp>

#include <mutex>

namespace Orbel::Imaging {

using Foundation::Data;
using Foundation::URL;

namespace {

std::once_flag onceFlagDataLoader;
DataLoader* theDataLoader = nullptr;

} // namespace

DataLoader& DataLoader::instance()
{
    std::call_once(onceFlagDataLoader, [] { theDataLoader = new DataLoader; });
    return *theDataLoader;
}

DataLoader::DataLoader(const DataLoader& /*other*/) {}

DataLoader& DataLoader::operator=(const DataLoader& /*other*/)
{
    return *this;
}

DataLoader::Registration DataLoader::registerData(const URL& url, const Data& data)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Numbers start at 1, so 0 never names a registration.
    const Registration registration = ++m_last_registration;
    m_data[url].push_back(Entry{registration, data});
    return registration;
}

void DataLoader::unregisterData(const URL& url)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_data.erase(url);
}

void DataLoader::unregisterData(const URL& url, Registration registration)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    const auto found = m_data.find(url);
    if (found == m_data.end())
        return;
    found->second.remove_if([registration](const Entry& entry) { return entry.registration == registration; });
    // An empty list must not stay in the map, because dataForURL calls back() on whatever list it
    // finds.
    if (found->second.empty())
        m_data.erase(found);
}

Data DataLoader::dataForURL(const URL& url)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    const auto found = m_data.find(url);
    return found == m_data.end() ? Data() : found->second.back().data;
}

boost::shared_ptr<BitmapSource> DataLoader::bitmapSourceForURL(const URL& url)
{
    // Works on its own Data object, so other threads can register and unregister during the
    // decoding.
    const Data bytes = dataForURL(url);
    if (!bytes.isEmpty()) {
        const boost::shared_ptr<Image> image = Image::readImage(bytes);
        // Registered bytes that do not decode give null; the file is not tried in their place.
        return image ? boost::make_shared<ImageBitmapSource>(image) : boost::shared_ptr<BitmapSource>();
    }
    if (!url.isLocalFileURL())
        return {};
    const Foundation::String path = url.localFile();
    return sharedDecodedPhoto(Foundation::getQString(path), [&path]() -> boost::shared_ptr<BitmapSource> {
        const boost::shared_ptr<Image> image = Image::readImage(path);
        return image ? boost::make_shared<ImageBitmapSource>(image) : boost::shared_ptr<BitmapSource>();
    });
}

} // namespace Orbel::Imaging
