#pragma once
// The model cache of one rendering pass: flattened models kept under the signatures of the graphs they
// were made from. The pass brackets every frame with unmark() before and purge() after, so an entry
// lives as long as every frame finds it again.
// Thread contract: no lock; used only by the thread that draws the pass's frames.
#include "Imaging/Models/ImageModelCacheSignature.h"

#include <boost/shared_ptr.hpp>

#include <list>

namespace Orbel::Imaging {

class ImageModel;

class ImageModelCache {
public:
    struct Entry {
        bool used = false;
        ImageModelCacheSignature signature;
        boost::shared_ptr<ImageModel> image_model;
    };

    // The model of the oldest entry whose signature equals the argument (the argument's values decide),
    // which becomes marked; null when none does.
    boost::shared_ptr<ImageModel> imageModelForSignature(const ImageModelCacheSignature& signature);
    // Appends a marked entry. A signature that holds a fail value can never be found again, so its model
    // is not kept.
    void insertImageModelWithSignature(const boost::shared_ptr<ImageModel>& imageModel,
                                       const ImageModelCacheSignature& signature);

    void unmark();
    // Drops every unmarked entry.
    void purge();
    void reset();

    const std::list<Entry>& entries() const { return m_entries; }

private:
    std::list<Entry> m_entries;
};

} // namespace Orbel::Imaging
