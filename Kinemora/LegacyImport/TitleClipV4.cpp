/*
 * Reads an old title and rebuilds it as a clip of the current model. Registration gives the
 * unarchiver a factory; for each title the constructor reads the fields and turns the stored
 * corner into a centre, which needs the size of the text. clip() later converts the same text
 * again and passes on repaired times, shadow and effects. The default measure uses the same text
 * conversion as clip(), so the centre fits the text that is finally shown.
 */
#include "Kinemora/LegacyImport/TitleClipV4.h"

#include "Imaging/Painter/Shadow.h"
#include "Kinemora/LegacyImport/AttributedTextConversion.h"
#include "Kinemora/LegacyImport/KeyedReading.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <QTextDocument>

#include <cmath>

namespace {

namespace Repair = Orbel::MotionFramework::ReadValueRepair;

// A null result from the typed read is replaced by a fade, so both effect members are set once the
// constructor has run.
std::shared_ptr<ConfigurableEffectV4> titleReaderEffect(Kinemora::Platform::KeyedUnarchiver& coder, const char* key)
{
    if (auto effect = decodeKeyedAs<ConfigurableEffectV4>(coder, key))
        return effect;
    return std::make_shared<ConfigurableEffectV4>(QStringLiteral("com.orbelworks.text.transition.Fade"), nullptr);
}

// NaN and the infinities become 0, which puts that coordinate at the frame's edge and keeps them
// out of the new clip.
float titleReaderFinite(double value)
{
    return std::isfinite(value) ? float(value) : 0.0f;
}

} // namespace

// The base is read first, so aspectRatio() is ready for the body. Scale asks whether its key
// exists because a missing scale must mean 1. The location waits for the body, as it depends on
// the title.
TitleClipV4::TitleClipV4(Kinemora::Platform::KeyedUnarchiver& coder, float documentAspectRatio,
                         const TitleTypesetSize& typesetSize)
    : ObjectClipV4(coder)
    , m_title(decodeKeyedAs<Kinemora::Platform::KeyedAttributedString>(coder, "title"))
    , m_rotation(coder.decodeFloatForKey(QStringLiteral("rotation")))
    , m_scale(coder.containsValueForKey(QStringLiteral("scale")) ? coder.decodeFloatForKey(QStringLiteral("scale")) : 1)
    , m_fade_in_time(coder.decodeFloatForKey(QStringLiteral("fade-in-time")))
    , m_fade_out_time(coder.decodeFloatForKey(QStringLiteral("fade-out-time")))
    , m_text_in_effect(titleReaderEffect(coder, "text-in-effect"))
    , m_text_out_effect(titleReaderEffect(coder, "text-out-effect"))
{
    // Has to come before the measuring below, which dereferences the title.
    if (!m_title)
        m_title = std::make_shared<Kinemora::Platform::KeyedAttributedString>();
    // The old location is the text's corner nearest the origin, in a frame 240 high and 240 a wide.
    const QPointF corner = coder.decodePointForKey(QStringLiteral("location"));
    // Falls back in two steps: a clip ratio of 0 with a document ratio of 1.5 gives 1.5, and if
    // both are 0 the result is 1. This also keeps the divisor 240 * a above 0.
    const double a = Repair::repairedProportion(aspectRatio(), Repair::repairedProportion(documentAspectRatio, 1.0f));
    const QSizeF size = typesetSize ? typesetSize(*m_title) : measuredTitleTypesetSize(*m_title);
    // A width or height that is not finite counts as 0, so on that axis the centre falls on the
    // corner.
    const double width = std::isfinite(size.width()) ? size.width() : 0;
    const double height = std::isfinite(size.height()) ? size.height() : 0;
    // Corner and result are fractions of the frame, while the text size is in points, hence the
    // scaling up and back. With a = 1.5 the frame is 360 by 240; a corner of (0.25, 0.5) and a
    // text of 72 by 24 give (90 + 36) / 360 = 0.35 and (120 + 12) / 240 = 0.55.
    m_location = QPointF((240 * a * corner.x() + width / 2) / (240 * a), (240 * corner.y() + height / 2) / 240);
}

std::shared_ptr<Orbel::MotionFramework::NewClip> TitleClipV4::clip() const
{
    // Filled by the conversion on the next line; if it stays null, the new title's shadow settings
    // are not touched.
    boost::shared_ptr<Orbel::Imaging::Shadow> shadow;
    const boost::shared_ptr<QTextDocument> document = ConvertNSAttributedStringToTextDocument(m_title.get(), shadow);
    const Orbel::Graphics::AttributedString text = Orbel::Graphics::makeAttributedString(document.get());
    auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
        text, Orbel::geometry::Point(titleReaderFinite(m_location.x()), titleReaderFinite(m_location.y())),
        Repair::repairedSeconds(duration()), Repair::repairedSeconds(m_fade_in_time),
        Repair::repairedSeconds(m_fade_out_time));
    if (shadow) {
        // The old shadow is an x and y offset, the new one an angle and a distance. An offset of
        // (3, 4) gives a distance of 5 and atan2(4, 3), about 0.927 radians.
        const double x = shadow->m_offset[0];
        const double y = shadow->m_offset[1];
        title->setShadowEnabled(true);
        title->setShadowAngleRadians(float(std::atan2(y, x)));
        title->setShadowDistance(float(std::sqrt(x * x + y * y)));
        title->setShadowBlur(shadow->m_blur);
        title->setShadowColor(shadow->m_color);
    }
    title->setInEffect(m_text_in_effect ? m_text_in_effect->configurableEffect() : nullptr);
    title->setOutEffect(m_text_out_effect ? m_text_out_effect->configurableEffect() : nullptr);
    return title;
}

void setTitleReaderClass(Kinemora::Platform::KeyedUnarchiver& coder, std::function<float()> documentAspectRatio,
                         TitleTypesetSize typesetSize)
{
    // Both functions are captured by value, so they outlive this call; whatever they refer to must
    // live as long as the registration. Without a ratio function the 0 passed here makes the
    // constructor fall back to 1.
    coder.setClass(QStringLiteral("TitleClip"), [documentAspectRatio, typesetSize](auto& reading) {
        return std::make_shared<TitleClipV4>(reading, documentAspectRatio ? documentAspectRatio() : 0.0f, typesetSize);
    });
}

QSizeF measuredTitleTypesetSize(const Kinemora::Platform::KeyedAttributedString& title)
{
    // The conversion needs a place for the shadow, but only the document is measured, so the
    // shadow's offset and blur add nothing to the size.
    boost::shared_ptr<Orbel::Imaging::Shadow> unused;
    const boost::shared_ptr<QTextDocument> document = ConvertNSAttributedStringToTextDocument(&title, unused);
    const Orbel::geometry::Size size = Orbel::Graphics::makeAttributedString(document.get()).size();
    return QSizeF(size.width, size.height);
}
