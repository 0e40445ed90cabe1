#pragma once
// The photo track view of a shown window over a photo track written as text (PhotoTrackSupport.h), with
// the timeline at a chosen scale, and its strip painted as the timeline paints it: y upwards, read back
// at content points.
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "TimelineTestSupport.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Kinemora::Testing {

class PhotoTrackViewTest : public TimelineWindowTest {
protected:
    // A window whose only track is the photo track of the text, its view `height` pixels high and the
    // timeline at `scale` pixels per second.
    std::shared_ptr<PhotoTrackView> showTrack(const std::string& text, float height = 72, float scale = 20)
    {
        if (!window)
            showWindow();
        addPhotoTrack(text);
        documentChanged();
        view = timeline->photoTrackView();
        view->setTrackHeight(height);
        timeline->setScale(scale);
        return view;
    }

    // A photo path over a file that need not exist, with endpoints of the (hold, motion) pairs, named for
    // the track text.
    std::shared_ptr<NewMotionPath> pathNamed(const std::string& name,
                                             const std::vector<std::pair<float, float>>& timing)
    {
        std::vector<std::shared_ptr<Orbel::MotionFramework::KeyFrame>> keyFrames;
        for (const auto& [hold, motion] : timing)
            keyFrames.push_back(keyFrame(true, hold, motion));
        return fixture.adopt(name,
                             motionPathOfPhotoFile(QString::fromStdString("/nowhere/" + name + ".jpg"),
                                                   Orbel::geometry::Size(1600, 900), keyFrames,
                                                   PhotoTrackFixture::AspectRatio));
    }

    // A red blank slide of the seconds whose key frame shows all of it, so its thumbnail is its colour.
    std::shared_ptr<NewMotionPath> redSlideNamed(const std::string& name, float seconds)
    {
        const auto source = std::make_shared<Orbel::MotionFramework::BlankImageSource>(
            Orbel::Graphics::Color(1, 0, 0, 1), PhotoTrackFixture::AspectRatio);
        const auto whole = Orbel::geometry::Rectangle::fromSize(source->naturalSize());
        return fixture.adopt(
            name,
            NewMotionPath::newMotionPath({keyFrame(true, seconds, 0, whole)}, source, PhotoTrackFixture::AspectRatio));
    }

    // Selects the track itself, so that none of its clips counts as selected (the window selects the
    // first path of a new document).
    void selectNoClip() { window->selection()->setSingleSelectedTrack(view->photoTrack()); }

    // The strip as the timeline draws it, over the whole view, discarding what was cached.
    QImage paintedStrip()
    {
        view->documentChanged();
        return paintedStrip(Orbel::geometry::Rectangle(0, 0, float(timeline->width()), float(timeline->height())));
    }

    // The visible part of the strip as the timeline draws it (through the cache as it stands).
    QImage paintedStrip(const Orbel::geometry::Rectangle& visible)
    {
        QImage image(timeline->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(242, 242, 242));
        QPainter painter(&image);
        painter.translate(0, image.height());
        painter.scale(1, -1);
        view->drawContent(painter, visible);
        return image;
    }

    // The pixel whose square holds the content point (y upwards).
    static QColor pixelAt(const QImage& image, float x, float y)
    {
        return image.pixelColor(int(std::floor(x)), image.height() - 1 - int(std::floor(y)));
    }

    std::shared_ptr<PhotoTrackView> view;
};

} // namespace Kinemora::Testing
