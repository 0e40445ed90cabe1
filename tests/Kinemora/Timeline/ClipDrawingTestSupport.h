#pragma once
// The drawing of one clip track's clips by their decorator, into a white image of 240 x 40 px with y
// upwards, as the timeline draws, at 20 px a second: the clip in the content band (0, 4, 240, height).
#include "DocumentSupport.h"
#include "SettingsTestSupport.h"

#include "Kinemora/Timeline/Tracks/BasicClipDecorator.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace Kinemora::Testing {

class ClipDrawingTest : public EmptySettingsTest {
protected:
    static constexpr int ImageWidth = 240;
    static constexpr int ImageHeight = 40;
    static constexpr float Scale = 20;

    static QImage drawnBy(BasicClipDecorator& decorator, const BasicClipDecorator::ClipPtr& clip,
                          const boost::shared_ptr<DocumentTrack>& track, bool selected, float height)
    {
        QImage image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, ImageHeight);
        painter.scale(1, -1);
        decorator.drawClip(painter, clip, Orbel::geometry::Rectangle(0, 4, ImageWidth, height), Scale, selected, track,
                           Orbel::MotionFramework::MediaTime(0));
        return image;
    }
    // The pixel at (x, y) in y-up coordinates.
    static QColor at(const QImage& image, int x, float y) { return image.pixelColor(x, ImageHeight - 1 - int(y)); }
    static void expectNear(const QColor& seen, const QColor& expected)
    {
        EXPECT_NEAR(seen.red(), expected.red(), 4) << "red";
        EXPECT_NEAR(seen.green(), expected.green(), 4) << "green";
        EXPECT_NEAR(seen.blue(), expected.blue(), 4) << "blue";
    }
    static int darkness(const QColor& c) { return 255 * 3 - c.red() - c.green() - c.blue(); }

    std::shared_ptr<DocumentModel> model = newDocument();
};

} // namespace Kinemora::Testing
