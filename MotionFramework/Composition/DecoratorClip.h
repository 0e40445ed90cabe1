#pragma once
// The base of the connected clip as a layout group: its layout effect, background effect, frame and
// own image sources (background photos). The container operations are the connected clip's.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <list>
#include <memory>
#include <vector>

#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "MotionFramework/PhotoClips/ImageSourceContainer.h"

namespace Orbel::MotionFramework {

class ClipConnector;
class ConfigurableEffect;
class LayoutPlugIn;

class DecoratorClip : public NewClipContainer, public ConfigurableEffectContainer, public ImageSourceContainer {
public:
    // Key-value coding keys.
    static constexpr wchar_t FrameKey[] = L"frame";
    static constexpr wchar_t LayoutEffectKey[] = L"layoutEffect";
    static constexpr wchar_t BackgroundEffectKey[] = L"backgroundEffect";
    static constexpr wchar_t ImageSourcesKey[] = L"imageSources";

    // The grid layout and the solid background, each with its defaults; the whole picture as frame.
    DecoratorClip();
    ~DecoratorClip() override;

    // Unit coordinates of the picture, y upwards.
    const geometry::Rectangle& frame() const { return m_frame; }
    // Silent for an equal frame; otherwise notified, then the layout's shapes are recomputed.
    void setFrame(const geometry::Rectangle& frame);

    const std::shared_ptr<ConfigurableEffect>& layoutEffect() const { return m_layout_effect; }
    const std::shared_ptr<ConfigurableEffect>& backgroundEffect() const { return m_background_effect; }
    // Not null; installs no behaviour.
    void setLayoutEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    void setBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    std::shared_ptr<LayoutPlugIn> layoutPlugIn() const;

    void setLayoutIdentifier(const Foundation::String& identifier);
    void setLayoutProperties(const Foundation::Properties& properties);
    void setLayoutParameterForKey(const boost::any& value, const Foundation::String& key);
    void setBackgroundIdentifier(const Foundation::String& identifier);
    void setBackgroundProperties(const Foundation::Properties& properties);
    void setBackgroundParameterForKey(const boost::any& value, const Foundation::String& key);
    bool containsBackgroundParameterForKey(const Foundation::String& key) const;
    boost::any backgroundParameterForKey(const Foundation::String& key) const;
    void removeBackgroundParameterForKey(const Foundation::String& key);

    std::vector<std::shared_ptr<ImageSource>> imageSources() const { return m_image_sources; }
    std::shared_ptr<ImageSource> imageSourceForUuid(const Foundation::Uuid& uuid) const;
    // Key-value insertion at the end; a source of another owner is refused before anything changes.
    void addImageSource(const std::shared_ptr<ImageSource>& source);
    // Nothing when the source is not this clip's.
    void removeImageSource(const std::shared_ptr<ImageSource>& source);

    // The layout rewrites the attributes of every clip, each written back notified.
    void initializeLayoutProperties();
    // Offers every clip the shape the layout gives its place.
    void updateLayoutAspectRatios();
    void changeAspectRatio(float aspectRatio) override;
    void containedClipAspectRatioBehaviorChanged(const std::shared_ptr<NewClip>& clip) override;

    // Records the output size as the session's "layoutMasterSize" and lets the layout draw the frame.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    // The background plug-in's picture; an empty one when the plug-in is not registered.
    ImageModelPtr backgroundImageModelForTime(const MediaTime& t, const geometry::Size& size,
                                              const MotionSessionPtr& session);

    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    // The media of the own image sources (background photos).
    void buildDecoratorMediaReferences(const std::shared_ptr<MediaReferences>& references) const;

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>& source) const override;
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const override;

    // The clip base's children, then "layout-effect", "background-effect", "frame", "image-sources",
    // "layoutStyle" and "borderColor"; the type name is "decorator-clip".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    // Copies of both effects with their behaviours, the frame, and the image sources with their
    // identities (the background names its photo by identity).
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;

protected:
    // Called by the connected clip around its edits, only while it has a container.
    void didInsertClipConnector(const std::shared_ptr<ClipConnector>& connector);
    void willRemoveClipConnector(const std::shared_ptr<ClipConnector>& connector);

private:
    // Offers the clips the shapes the layout gives them.
    void shapeClips(const std::list<std::shared_ptr<NewClip>>& shaped);
    void replaceLayoutEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    void replaceBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    void insertImageSource(const std::shared_ptr<ImageSource>& source, unsigned int index);
    unsigned int indexOfImageSource(const std::shared_ptr<const ImageSource>& source) const;

    std::shared_ptr<ConfigurableEffect> m_layout_effect;
    std::shared_ptr<ConfigurableEffect> m_background_effect;
    geometry::Rectangle m_frame;
    std::vector<std::shared_ptr<ImageSource>> m_image_sources;
};

} // namespace Orbel::MotionFramework
