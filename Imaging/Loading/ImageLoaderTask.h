#pragma once
// The loading of one proxy's photo on the image-loading pool (two threads, shared by the process).
#include "OrbelFoundation/Task.h"
#include "OrbelFoundation/URL.h"

#include <boost/weak_ptr.hpp>

#include <memory>

namespace Orbel::Foundation {
class TaskPool;
}

namespace Orbel::Imaging {

class ImageProxy;

class ImageLoaderTask : public Foundation::Task {
public:
    ImageLoaderTask(const Foundation::URL& url, const boost::weak_ptr<ImageProxy>& proxy);

    // Does nothing when the proxy is gone; keeps it alive while it loads.
    void run() override;

private:
    const Foundation::URL m_url;
    const boost::weak_ptr<ImageProxy> m_proxy;
};

// Created on the first call, kept until the process ends.
const std::shared_ptr<Foundation::TaskPool>& imageLoadingTaskPoolInstance();

} // namespace Orbel::Imaging
