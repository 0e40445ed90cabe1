// The title's picture: the text (with its shadow) at the animated frame, over the background box and
// the text-background plug-in.
#include "MotionFramework/ObjectClips/TitleClip.h"

#include <cmath>
#include <memory>

#include <QTextCursor>
#include <QTextDocument>

#include <boost/make_shared.hpp>

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/Shadow.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "OrbelFoundation/AffineTransform.h"

namespace Orbel::MotionFramework {

using geometry::Point;
using geometry::Rectangle;
using geometry::Size;
using Graphics::AttributedString;
using Graphics::Color;
using Imaging::ImageModelFactory;

namespace {

// The margin of the background box around the text, in reference units.
const float BoxMargin = 6.0f;
// The share of the box's extent over which a gradient edge fades out.
const float GradientEdgeShare = 0.25f;

// The first characters of the text, formatting kept: a document made (and laid out) on the calling
// thread; the text's own document is only read.
AttributedString leadingCharacters(const AttributedString& text, float fraction)
{
    const unsigned int length = text.length();
    const auto kept = static_cast<unsigned int>(std::lround(double(fraction) * length));
    if (kept >= length)
        return text;
    const std::unique_ptr<QTextDocument> document(getQTextDocument(text)->clone());
    QTextCursor cursor(document.get());
    cursor.setPosition(int(kept));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return Graphics::makeAttributedString(document.get());
}

// Transparent at both ends, opaque between the two fades.
ImageModelPtr edgeMask(const Point& start, const Point& end, const Size& size)
{
    const Color clear(1, 1, 1, 0);
    const Color opaque(1, 1, 1, 1);
    return ImageModelFactory::instance()->imageModelWithLinearGradient(
        start, end, size,
        Imaging::GradientStops{
            {0.0f, clear}, {GradientEdgeShare, opaque}, {1 - GradientEdgeShare, opaque}, {1.0f, clear}});
}

} // namespace

ImageModelPtr NewTitleClip::objectImageModelForTime(const MediaTime& t, const ObjectClipAnimation& animation,
                                                    const Size& size, const MotionSessionPtr& /*session*/)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const Rectangle destination = Rectangle::fromSize(size);
    const float k = size.height / ReferenceHeight;
    const float totalScale = scale() * animation.scale;
    const Rectangle& frame = animation.frame;
    const float centreX = frame.origin.x() + frame.size.width / 2;
    const float centreY = frame.origin.y() + frame.size.height / 2;

    // drawText lays the text out at the reference scale of the canvas; the clip's and the effect's
    // scales are applied about the frame's centre afterwards.
    const Size& text = m_title_size;
    const Point origin(centreX - text.width * k / 2, centreY - text.height * k / 2);
    boost::shared_ptr<Imaging::Shadow> shadow;
    if (m_shadow_enabled) {
        shadow = boost::make_shared<Imaging::Shadow>();
        // The angle is measured with y up; drawText moves the shadow down for a positive y offset.
        shadow->m_offset[0] = m_shadow_distance * std::cos(m_shadow_angle_radians);
        shadow->m_offset[1] = -m_shadow_distance * std::sin(m_shadow_angle_radians);
        shadow->m_blur = m_shadow_blur;
        shadow->m_color = m_shadow_color;
    }
    // Shrunk afterwards, a text laid out beyond the canvas comes into view: it is drawn whole.
    Rectangle reach;
    if (totalScale < 1.0f) {
        const float shadowReach = m_shadow_enabled ? k * (m_shadow_distance + m_shadow_blur) : 0.0f;
        const Rectangle textBox = Rectangle(origin, Size(text.width * k, text.height * k)).inset(-(shadowReach + 8));
        if (!destination.contains(textBox))
            reach = textBox;
    }
    ImageModelPtr model = factory->imageModelFromText(leadingCharacters(m_title, animation.typewriterFraction), size,
                                                      origin, shadow, reach);
    if (totalScale != 1.0f) {
        geometry::AffineTransform transform;
        transform.translate(centreX, centreY, 0);
        transform.scale(totalScale, totalScale, 1);
        transform.translate(-centreX, -centreY, 0);
        model = factory->imageModelTransformedBy(model, transform);
    }

    if (m_background_enabled) {
        const float margin = BoxMargin * k * animation.scale;
        Rectangle box(frame.origin.x() - margin, frame.origin.y() - margin, frame.size.width + 2 * margin,
                      frame.size.height + 2 * margin);
        if (m_background_horizontal_edge == BackgroundEdgeExtend)
            box = Rectangle(destination.origin.x(), box.origin.y(), destination.size.width, box.size.height);
        if (m_background_vertical_edge == BackgroundEdgeExtend)
            box = Rectangle(box.origin.x(), destination.origin.y(), box.size.width, destination.size.height);
        ImageModelPtr boxModel =
            factory->imageModelWithColor(box, size, m_background_color, Imaging::CompositionModeSourceOver);
        ImageModelPtr mask;
        if (m_background_horizontal_edge == BackgroundEdgeGradient)
            mask = edgeMask(box.origin, Point(box.origin.x() + box.size.width, box.origin.y()), size);
        if (m_background_vertical_edge == BackgroundEdgeGradient) {
            const ImageModelPtr vertical =
                edgeMask(box.origin, Point(box.origin.x(), box.origin.y() + box.size.height), size);
            mask = mask ? factory->imageModelCompositedOver(mask, vertical, Imaging::CompositionModeDestinationIn)
                        : vertical;
        }
        if (mask)
            boxModel = factory->imageModelBlendedWithMask(boxModel, mask, factory->nullImageModelWithSize(size));
        model = factory->imageModelCompositedOver(model, boxModel, Imaging::CompositionModeSourceOver);
    }

    const auto plugIn = TextBackgroundPlugInManager::instance()->textBackgroundPlugInForIdentifier(
        textBackgroundEffect()->identifier());
    if (plugIn) {
        if (const ImageModelPtr background = plugIn->backgroundImageModel(t, frame, size))
            model = factory->imageModelCompositedOver(model, background, Imaging::CompositionModeSourceOver);
    }
    return model;
}

} // namespace Orbel::MotionFramework
