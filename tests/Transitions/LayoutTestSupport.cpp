/*
 * Builds groups of one-colour clips and turns what a layout draws of them into a QImage whose
 * pixels a test can compare. LayoutGroup::add appends each clip to a group that is itself the
 * first clip of a track. renderLayout passes that group and its session to the layout, and
 * renderModel composites and crops the resulting model to the frame.
 */
#include "LayoutTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Painter/CompositionMode.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "OrbelFoundation/Color.h"

namespace LayoutTest {

using namespace Orbel;
using namespace Orbel::MotionFramework;

ColourClip::ColourClip(float seconds, const QColor& colour, float aspect)
    : m_seconds(seconds)
    , m_colour(colour)
    , m_aspect(aspect)
{
}

std::shared_ptr<NewClip> ColourClip::copy(bool keepIdentity) const
{
    // shared_from_this needs a shared_ptr that already owns the clip, so create clips the way add
    // does.
    const auto clip = std::make_shared<ColourClip>(m_seconds, m_colour, m_aspect);
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

void ColourClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = second = duration();
}

ModelPtr ColourClip::imageModelForTime(const MediaTime&, const geometry::Size& size, const MotionSessionPtr&)
{
    // Time and session are ignored, and m_aspect does not shape the picture: the size asked for is
    // filled to its edges.
    const Graphics::Color colour(static_cast<float>(m_colour.redF()), static_cast<float>(m_colour.greenF()),
                                 static_cast<float>(m_colour.blueF()), static_cast<float>(m_colour.alphaF()));
    return Imaging::ImageModelFactory::instance()->imageModelWithColor(geometry::Rectangle::fromSize(size), size,
                                                                       colour, Imaging::CompositionModeSourceOver);
}

LayoutGroup::LayoutGroup()
    : track(std::make_shared<NewConnectedClip>(2.0f))
    , group(std::make_shared<NewConnectedClip>(2.0f))
    , session(new MotionSession)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(group, nullptr);
    track->insertClipConnector(connector, 0);
}

std::shared_ptr<ColourClip> LayoutGroup::add(float seconds, const QColor& colour, float transitionSeconds, float aspect)
{
    const auto clip = std::make_shared<ColourClip>(seconds, colour, aspect);
    const auto connector = std::make_shared<ClipConnector>();
    // Only a negative length gives a null transition; 0 still makes one, of no length.
    connector->initialize(clip,
                          transitionSeconds < 0 ? nullptr : std::make_shared<Transition>(MediaTime(transitionSeconds)));
    group->insertClipConnector(connector, group->clipCount());
    return clip;
}

QImage renderModel(const ModelPtr& model, const geometry::Size& size)
{
    auto* factory = Imaging::ImageModelFactory::instance();
    // Laying the model over an empty one of the frame's size keeps the full frame in the image
    // where the photos cover less of it.
    const ModelPtr framed =
        factory->imageModelCroppedBy(factory->imageModelCompositedOver(model, factory->nullImageModelWithSize(size),
                                                                       Imaging::CompositionModeSourceOver),
                                     geometry::Rectangle::fromSize(size));
    // copy() gives the result its own pixels, independent of the model's image. ARGB32 is not
    // premultiplied, so red at alpha 128 still reads 255 in its red channel.
    return Imaging::getQImage(framed->image()).copy().convertToFormat(QImage::Format_ARGB32);
}

QImage renderLayout(const LayoutPlugIn& layout, const LayoutGroup& group, float t, const geometry::Size& size)
{
    return renderModel(
        layout.imageModelForTime(group.group, MediaTime(t), geometry::Rectangle::fromSize(size), group.session), size);
}

} // namespace LayoutTest
