#pragma once
// A picture a slide shows: a photo file or a blank colour. Gives its natural size, the whole picture,
// and the part inside a key frame's rectangle turned by its rotation for an output size. Owned by a
// std::shared_ptr; its owner is an ImageSourceContainer.
// Thread contract: main thread only.
#include <memory>

#include <boost/any.hpp>
#include <boost/signals2/signal.hpp>

#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/UnarchiverNode.h"
#include "OrbelFoundation/Uuid.h"

namespace Orbel::MotionFramework {

class ImageSourceContainer;
class MediaReferences;
class TimelineState;

class ImageSource : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    // true when the picture itself changed, false when only a better copy of it arrived.
    using ChangedSignal = boost::signals2::signal<void(bool)>;

    ImageSource();
    ~ImageSource() override;

    virtual Foundation::String className() const = 0;
    const Foundation::Uuid& uuid() const { return m_uuid; }
    // The very same source, unless a kind says otherwise.
    virtual bool isEqual(const std::shared_ptr<const ImageSource>& other) const;

    virtual geometry::Size naturalSize() const = 0;
    geometry::Rectangle naturalBounds() const;
    // The whole picture over naturalBounds(), y up.
    virtual ImageModelPtr imageModel() const = 0;
    // The part inside the frame, turned by the rotation about the frame's centre, filling an output of
    // the size.
    virtual ImageModelPtr imageModel(const geometry::Rectangle& frame, float rotationDegrees,
                                     const geometry::Size& size, const MotionSessionPtr& session = {}) const;
    virtual ImageModelPtr thumbnailImageModel() const { return {}; }

    virtual Foundation::URL URL() const { return {}; }
    virtual Foundation::String name() const { return {}; }
    virtual bool available() const { return true; }
    bool prefersFocusedView() const { return false; }

    // A source of the same kind and content; the identity is kept only when asked.
    virtual std::shared_ptr<ImageSource> copy(bool keepIdentity) const = 0;
    virtual void willSaveToPath(const Foundation::String&) {}
    virtual void didLoadFromPath(const Foundation::String&) {}
    virtual void useNewPath(const Foundation::String&) {}
    virtual void buildMediaReferences(const std::shared_ptr<MediaReferences>&) const {}

    virtual std::shared_ptr<TimelineState> getTimelineState() const { return {}; }
    virtual void setTimelineState(const std::shared_ptr<TimelineState>&) {}

    ImageSourceContainer* imageSourceContainer() const { return m_container; }
    // An owner is set once; null is always accepted.
    void setImageSourceContainer(ImageSourceContainer* container);

    // The stored value, or the default (not stored).
    boost::any valueForImageSourceAttribute(const Foundation::String& key, const boost::any& defaultValue) const;
    const Foundation::Properties& imageSourceAttributes() const { return m_attributes; }
    // Both announce the whole bag on every call.
    void setValueForImageSourceAttribute(const boost::any& value, const Foundation::String& key);
    void setImageSourceAttributes(const Foundation::Properties& attributes);

    ChangedSignal& changedSignal() { return m_changed_signal; }

    // "bitmap-image-source" gives a photo entry, "blank-image-source" a blank source, read from the
    // node; any other type gives null.
    static std::shared_ptr<ImageSource> unarchiveImageSource(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

protected:
    // The identity and the attributes, first in every kind's archive.
    void archiveBase(const boost::shared_ptr<Foundation::ArchiverNode>& node) const;
    void unarchiveBase(const boost::shared_ptr<Foundation::UnarchiverNode>& node);
    void copyBaseFrom(const ImageSource& other, bool keepIdentity);
    // The part of the picture inside the frame, turned and scaled into (0, 0, size); null for no picture
    // or an empty frame.
    static ImageModelPtr imageModelThroughFrame(const ImageModelPtr& picture, const geometry::Rectangle& frame,
                                                float rotationDegrees, const geometry::Size& size);

private:
    Foundation::Uuid m_uuid;
    Foundation::Properties m_attributes;
    ImageSourceContainer* m_container = nullptr;
    ChangedSignal m_changed_signal;
};

} // namespace Orbel::MotionFramework
