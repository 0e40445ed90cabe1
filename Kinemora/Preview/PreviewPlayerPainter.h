#pragma once
// Draws the player's frame with the painter of a preview's paint into the view rectangle. A new one is
// made for every paint. Thread contract: main thread only, inside that paint.
#include "MotionFramework/Playback/PlayerPainter.h"

#include <QRectF>

class QPainter;

class PreviewPlayerPainter : public Orbel::MotionFramework::PlayerPainter {
public:
    PreviewPlayerPainter(QPainter* painter, const QRectF& viewRectangle);
    ~PreviewPlayerPainter() override;

    void drawImageModel(Orbel::MotionFramework::ImageModelPtr imageModel) override;

private:
    QPainter* m_painter;
    QRectF m_view_rectangle;
};
