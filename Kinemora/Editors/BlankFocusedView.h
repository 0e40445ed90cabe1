#pragma once
// The focused editor of a blank slide: always the whole solid-colour picture. Main thread only.
#include "Kinemora/Editors/ImageSourceFocusedView.h"

class BlankFocusedView : public ImageSourceFocusedView {
    Q_OBJECT
public:
    BlankFocusedView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~BlankFocusedView() override;

    // The blank picture's natural bounds; empty without a key frame.
    Orbel::geometry::Rectangle sourceRect() const override;
};
