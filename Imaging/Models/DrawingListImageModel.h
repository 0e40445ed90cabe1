#pragma once
// A 3-D drawing list (textured quads and meshes of models) rendered on a canvas of a size.
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"

#include <list>

namespace Orbel::Imaging {

class DrawingListImageModel : public ImageModel {
public:
    DrawingListImageModel(const std::list<DrawingListEntry>& drawingList, const geometry::Size& size);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

    const std::list<DrawingListEntry>& drawingList() const { return m_drawing_list; }

private:
    const std::list<DrawingListEntry> m_drawing_list;
    const geometry::Size m_size;
};

} // namespace Orbel::Imaging
