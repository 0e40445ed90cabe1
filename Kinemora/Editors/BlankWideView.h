#pragma once
// The wide editor of a blank slide: the path's thumbnail, nothing to edit. Main thread only.
#include "Kinemora/Editors/ImageSourceWideView.h"

class BlankWideView : public ImageSourceWideView {
    Q_OBJECT
public:
    BlankWideView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~BlankWideView() override;

    void imageSourceChanged() override {}
    void zoomBy(float) override {}
    // A blank slide is on show.
    bool isImageSourceValid() const override;
    void drawImageSource(QPainter& painter, const Orbel::geometry::Rectangle& viewRectangle) override;
};
