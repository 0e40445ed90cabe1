#pragma once
// Stand-ins for the composited clip tests: a layer clip that takes the aspect ratio it is told, draws
// one colour and archives under its own type, and a container that records what a track reports.
#include "ClipStructureSupport.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/ClipFactory.h"
#include "OrbelFoundation/Color.h"

namespace MotionTest {

class LayerClip : public TimedClip {
public:
    static constexpr wchar_t TypeName[] = L"test-composited-layer-clip";

    explicit LayerClip(float seconds = 3.0f, Orbel::Graphics::Color color = Orbel::Graphics::Color(1, 0, 0, 1),
                       int mediaType = 1)
        : TimedClip(seconds, 1.0f, mediaType)
        , m_color(color)
    {
    }

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override
    {
        const auto clip = std::make_shared<LayerClip>(duration().seconds(), m_color, clipMediaType());
        clip->copyFrom(shared_from_this(), keepIdentity);
        return clip;
    }
    float aspectRatio() const override { return m_aspect; }
    void changeAspectRatio(float aspectRatio) override
    {
        m_aspect = aspectRatio;
        toldAspectRatios.push_back(aspectRatio);
    }
    ImageModelPtr imageModelForTime(const MediaTime&, const Orbel::geometry::Size& size,
                                    const MotionSessionPtr&) override
    {
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Orbel::geometry::Rectangle(0, 0, size.width, size.height), size, m_color,
            Orbel::Imaging::CompositionModeSourceOver);
    }
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node, String& typeName) override
    {
        NewClip::archive(node, typeName);
        typeName = TypeName;
    }

    static void registerKind()
    {
        auto& factory = ClipFactory::instance();
        if (!factory.hasClipKind(TypeName))
            factory.registerClipKind(TypeName, [] { return std::make_shared<LayerClip>(); });
    }

    std::vector<float> toldAspectRatios;

private:
    float m_aspect = 1.0f;
    Orbel::Graphics::Color m_color;
};

// Records the reports a track sends to the clip that holds it.
class RecordingContainer : public OwnerBase {
public:
    void hold(const std::shared_ptr<NewClip>& clip) { clip->setClipContainer(shared_from_this()); }
    void containedClipTimingChanged(const std::shared_ptr<NewClip>& clip) override { timingChanges.push_back(clip); }
    std::vector<std::shared_ptr<NewClip>> timingChanges;
};

// A composited clip in a role, with the given layer clips on top of each other, each from its start.
inline std::shared_ptr<NewCompositedClip>
trackWith(unsigned int role, const std::vector<std::pair<std::shared_ptr<NewClip>, float>>& layers,
          float aspectRatio = 1.0f)
{
    const auto track = std::make_shared<NewCompositedClip>(aspectRatio);
    track->setClipType(role);
    for (const auto& layer : layers)
        track->addClip(layer.first, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(layer.second));
    return track;
}

} // namespace MotionTest
