#pragma once
// What an image editor of a parameter panel changes its photo layouts through: the photo-layout inspector,
// which keeps a background's pictures as image sources of the selected layouts. Main thread only.
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QString>

class ImageIdInterface {
public:
    // In one undo group: each selected layout drops the picture the key names, then takes the one at the
    // location (none when it is empty) and names it under the key.
    virtual void addImageSource(const Orbel::Foundation::URL& url, const Orbel::Foundation::String& key) = 0;
    // The location of the first image source with the identifier among the selected layouts; empty when
    // none has it.
    virtual Orbel::Foundation::URL urlForImageId(const QString& id) = 0;

protected:
    virtual ~ImageIdInterface() = default;
};
