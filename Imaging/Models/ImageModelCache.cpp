/*
 * Keeps models in a list searched from the oldest entry, with a mark that decides what survives
 * the next purge. Finding or inserting an entry marks it.
 */
#include "Imaging/Models/ImageModelCache.h"

#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

boost::shared_ptr<ImageModel> ImageModelCache::imageModelForSignature(const ImageModelCacheSignature& signature)
{
    for (Entry& entry : m_entries) {
        if (entry.signature.compare(signature)) {
            entry.used = true;
            return entry.image_model;
        }
    }
    return boost::shared_ptr<ImageModel>();
}

void ImageModelCache::insertImageModelWithSignature(const boost::shared_ptr<ImageModel>& imageModel,
                                                    const ImageModelCacheSignature& signature)
{
    if (signature.holdsFailValue())
        return;
    Entry entry;
    entry.used = true;
    entry.signature = signature;
    entry.image_model = imageModel;
    // Duplicates are not looked for. Of two entries with equal signatures the older is found, so
    // the newer stays unmarked after unmark() and goes at the next purge.
    m_entries.push_back(entry);
}

void ImageModelCache::unmark()
{
    for (Entry& entry : m_entries)
        entry.used = false;
}

void ImageModelCache::purge()
{
    m_entries.remove_if([](const Entry& entry) { return !entry.used; });
}

void ImageModelCache::reset()
{
    m_entries.clear();
}

} // namespace Orbel::Imaging
