#pragma once
// Shared helpers of the layout and background tests: photo stand-ins of one colour, a layout group of
// them inside a track, and the drawing of a model over a frame.
#include <memory>

#include <QColor>
#include <QImage>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {
class LayoutPlugIn;
}

namespace LayoutTest {

using ModelPtr = Orbel::Imaging::ImageModelFactory::ImageModelPtr;

// A photo stand-in: one colour over the whole size it is asked for, a chosen duration and shape.
class ColourClip : public Orbel::MotionFramework::NewClip {
public:
    ColourClip(float seconds, const QColor& colour, float aspect);

    std::shared_ptr<Orbel::MotionFramework::NewClip> copy(bool keepIdentity) const override;
    int clipMediaType() const override { return 1; }
    void calculateEndTime(Orbel::MotionFramework::MediaTime& first,
                          Orbel::MotionFramework::MediaTime& second) const override;
    Orbel::MotionFramework::MediaTime duration() const override { return m_seconds; }
    float aspectRatio() const override { return m_aspect; }
    ModelPtr imageModelForTime(const Orbel::MotionFramework::MediaTime& t, const Orbel::geometry::Size& size,
                               const Orbel::MotionFramework::MotionSessionPtr& session) override;

private:
    float m_seconds;
    QColor m_colour;
    float m_aspect;
};

// A layout group inside a track; clips are appended in order.
struct LayoutGroup {
    LayoutGroup();

    // transitionSeconds < 0: no transition after the clip.
    std::shared_ptr<ColourClip> add(float seconds, const QColor& colour, float transitionSeconds = -1.0f,
                                    float aspect = 2.0f);

    std::shared_ptr<Orbel::MotionFramework::NewConnectedClip> track;
    std::shared_ptr<Orbel::MotionFramework::NewConnectedClip> group;
    Orbel::MotionFramework::MotionSessionPtr session;
};

// The model drawn over the frame (0, 0, width, height): what lies outside is cut off.
QImage renderModel(const ModelPtr& model, const Orbel::geometry::Size& size);

// The layout's picture of the group at t over a frame of the size at the origin.
QImage renderLayout(const Orbel::MotionFramework::LayoutPlugIn& layout, const LayoutGroup& group, float t,
                    const Orbel::geometry::Size& size);

} // namespace LayoutTest
