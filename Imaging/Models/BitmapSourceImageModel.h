#pragma once
// Models that show a bitmap source directly: any source, or one decoded from encoded image bytes.
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Data.h"

namespace Orbel::Imaging {

class BitmapSourceImageModel : public ImageModel {
public:
    explicit BitmapSourceImageModel(const boost::shared_ptr<BitmapSource>& bitmapSource);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    // The source's pixel size at the origin.
    geometry::Rectangle extent() const override;
    // Draws nothing without a source.
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;
    boost::shared_ptr<BitmapSource> bitmapSource() override;

protected:
    BitmapSourceImageModel() = default;

    boost::shared_ptr<BitmapSource> m_bitmap_source;
};

// Keeps a copy of the bytes; its source stays null when they do not decode (the factory then gives null).
class DataImageModel : public BitmapSourceImageModel {
public:
    explicit DataImageModel(const Foundation::Data& data);

    std::ostream& descriptionStream(std::ostream& stream) const override;

private:
    Foundation::Data m_data;
};

} // namespace Orbel::Imaging
