#pragma once
// One slide of a theme build: the picture it shows (an image source), how the camera moves over it (a
// motion description), a caption, free attributes that the layout fills, and the aspect-ratio facts
// the theme computes the slide's frame from. It lives in a slide group and yields the slide's motion
// path. Archive type "slide-entry". Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include <boost/signals2/connection.hpp>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/PhotoClips/ImageSourceContainer.h"
#include "MotionFramework/Slides/AnnouncedAttributes.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Foundation {
class URL;
}

namespace Orbel::MotionFramework {

class ImageSource;
class MediaReferences;
class MotionDescription;
class NewMotionPath;
class SlideGroup;

class SlideEntry : public Foundation::Observable,
                   public Foundation::Unarchivable,
                   public Foundation::Archivable,
                   public ImageSourceContainer,
                   public AnnouncedAttributes {
public:
    // Key-value coding keys.
    static constexpr wchar_t AttributesKey[] = L"attributes";
    static constexpr wchar_t TextKey[] = L"text";
    static constexpr wchar_t ImageSourceKey[] = L"imageSource";
    static constexpr wchar_t MotionDescriptionKey[] = L"motionDescription";

    // No picture; a new motion description; fixed aspect ratio 1, behaviour 0, nothing computed.
    SlideEntry();
    // The same around a picture, which the entry then owns.
    explicit SlideEntry(const std::shared_ptr<ImageSource>& imageSource);
    // A copy of the other entry's picture (a new identity) and motion description, its attributes; the
    // text and the aspect-ratio facts start afresh and there is no group. The other entry must have a
    // picture.
    explicit SlideEntry(const std::shared_ptr<SlideEntry>& other);
    ~SlideEntry() override;

    std::shared_ptr<SlideEntry> copy();
    static std::shared_ptr<SlideEntry> unarchiveSlideEntry(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    // The group; set once ("ASSIGN OWNER FAILED slide_group" for a second one), null always accepted.
    SlideGroup* slideGroup() const { return m_slide_group; }
    void setSlideGroup(SlideGroup* group);
    // Tells the group that the picture changed.
    void imageSourceChanged(bool flag);

    const std::shared_ptr<ImageSource>& imageSource() const { return m_image_source; }
    const std::shared_ptr<MotionDescription>& motionDescription() const { return m_motion_description; }
    const Foundation::String& text() const { return m_text; }

    // Each announces its key, even for an unchanged value. A picture of another owner is refused.
    void setImageSource(const std::shared_ptr<ImageSource>& imageSource);
    void setText(const Foundation::String& text);

    // How the slide's aspect ratio is chosen (0 inherit, 1 intrinsic, 2 fixed) and the whole-number
    // ratio used when it is fixed; the theme reads them. Not announced, not archived.
    int aspectRatioBehavior() const { return m_aspect_ratio_behavior; }
    void setAspectRatioBehavior(int behavior) { m_aspect_ratio_behavior = behavior; }
    int fixedAspectRatio() const { return m_fixed_aspect_ratio; }
    void setFixedAspectRatio(int ratio) { m_fixed_aspect_ratio = ratio; }
    // The picture's width over height; the entry must have a picture.
    float intrinsicAspectRatio() const;
    // Width over height of the slide's frame as the theme computed it; must be above 0. Not announced.
    float computedAspectRatio() const { return m_computed_aspect_ratio; }
    void setComputedAspectRatio(float ratio);

    // A path over a copy of the picture, framed by the motion description for the computed aspect
    // ratio, moving for the duration and then holding its end frame.
    std::shared_ptr<NewMotionPath> createMotionPath(const MediaTime& duration) const;
    // The picture's thumbnail fitted and centred into (0, 0, size); null without one.
    ImageModelPtr thumbnailImageModelWithSize(const geometry::Size& size) const;

    // Files and media of the picture; the entry must have one.
    void willSaveToPath(const Foundation::String& path);
    // A missing local picture found again at its path is loaded from there.
    void didLoadFromPath(const Foundation::String& path);
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const;
    // Only to a local file that is a readable picture.
    void changeMediaFromURL(const Foundation::URL& oldURL, const Foundation::URL& newURL);

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    // "<group>.slideEntries[index]"; null while the group has no specifier.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;
    // "<entry>.imageSource", whichever source is asked about.
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>& source) const override;

    // "attributes", "text", "image-source" (only with a picture) and "motion-description".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // The attributes and text are stored without announcement; the picture is set announced.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    void adoptImageSource(const std::shared_ptr<ImageSource>& imageSource);
    void releaseImageSource();
    void adoptMotionDescription(const std::shared_ptr<MotionDescription>& description);

    SlideGroup* m_slide_group = nullptr;
    std::shared_ptr<ImageSource> m_image_source;
    std::shared_ptr<MotionDescription> m_motion_description;
    int m_fixed_aspect_ratio = 1;
    int m_aspect_ratio_behavior = 0;
    float m_computed_aspect_ratio = 0;
    Foundation::String m_text;
    boost::signals2::connection m_image_source_connection;
};

} // namespace Orbel::MotionFramework
