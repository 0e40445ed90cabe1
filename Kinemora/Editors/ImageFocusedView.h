#pragma once
// The focused editor of a photo: what the key frame frames; dragging moves the photo under the fixed
// frame. Thread contract: main thread only.
#include "Kinemora/Editors/ImageSourceFocusedView.h"

class ImageFocusedView : public ImageSourceFocusedView {
    Q_OBJECT
public:
    ImageFocusedView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~ImageFocusedView() override;

    // The key frame's frame rectangle; empty without a key frame.
    Orbel::geometry::Rectangle sourceRect() const override;
};
