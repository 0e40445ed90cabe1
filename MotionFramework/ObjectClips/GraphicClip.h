#pragma once
// A picture file (a bitmap or an SVG document) laid over the movie as an object clip. The file is read
// on a one-off thread the first time the clip is drawn and shows once the main-thread queue has handed
// it back; a render pass in mode 0 (the movie writer, which runs no idle loop) reads it at once instead.
// The natural size is archived, so a missing file keeps the graphic's proportions.
// Thread contract: main thread only (the loader thread touches no clip).
#include <memory>

#include <boost/signals2/connection.hpp>

#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "MotionFramework/ObjectClips/GraphicFile.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"

namespace Orbel::MotionFramework {

class MediaReference;

class GraphicClip : public NewObjectClip, public MediaReferenceContainer {
public:
    static constexpr wchar_t MediaReferenceKey[] = L"mediaReference";

    enum LoadState {
        GRAPHIC_NOT_LOADED = 0,
        GRAPHIC_LOADING = 1,
        GRAPHIC_LOADED = 2,
        // No file, or one that cannot be read or decoded: the clip draws nothing.
        GRAPHIC_FAILED = 3,
    };

    // No media reference until one is read.
    GraphicClip();
    // No fades, Fade in and out effects, a graphic reference to the file.
    GraphicClip(const Foundation::String& name, const Foundation::URL& file, const geometry::Point& location,
                float scale, const MediaTime& duration);
    ~GraphicClip() override;

    // Empty without a media reference.
    Foundation::URL URL() const;
    const std::shared_ptr<MediaReference>& mediaReference() const { return m_media_reference; }
    // The natural size: the bitmap's pixel size, or the size an SVG document's root gives.
    const geometry::Size& graphicSize() const { return m_graphic_size; }
    LoadState loadState() const { return m_load_state; }

    // Starts reading the file unless it is read or being read; `now` reads it on this thread, also when a
    // background read is under way.
    void loadGraphic(bool now);

    // The natural size times the scale, at 480 lines to the destination's height.
    geometry::Size objectSizeForDestinationRect(const geometry::Rectangle& destination) const override;

    // NewClip. Drawing starts reading the file; in rendering mode 0 it reads it at once.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    // Re-points the graphic when it shows `from`, and reads the new file.
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    void willSaveToPath(const Foundation::String& path) override;
    // A file that moved with the document is looked for beside it.
    void didLoadFromPath(const Foundation::String& path) override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>& reference) const override;

    // Key-value coding: the object clip's keys and to-one "mediaReference".
    std::list<Foundation::String> toOneKeys() const override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;

    // The object clip's children, then "media-reference" (when there is one) and "graphic-size".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

protected:
    // The picture stretched over the animated frame; nothing until the file is read.
    ImageModelPtr objectImageModelForTime(const MediaTime& t, const ObjectClipAnimation& animation,
                                          const geometry::Size& size, const MotionSessionPtr& session) override;

private:
    // Observed; the clip owns the new reference and lets the old one go.
    void setMediaReference(const std::shared_ptr<MediaReference>& reference);
    void adoptMediaReference(const std::shared_ptr<MediaReference>& reference);
    // Forgets the read file (and any read under way); the next drawing reads the file again.
    void forgetGraphic();
    // Keeps the file unless a newer read was started; `announce` reports the new picture up the clip tree
    // (a read made while drawing does not).
    void graphicRead(unsigned int generation, const GraphicFile& file, bool announce);
    void graphicChanged(bool flag);

    std::shared_ptr<MediaReference> m_media_reference;
    geometry::Size m_graphic_size;
    GraphicFile m_graphic;
    LoadState m_load_state = GRAPHIC_NOT_LOADED;
    // Counts the reads started, so that a read overtaken by a newer one or a new file is dropped.
    unsigned int m_load_generation = 0;
    boost::signals2::scoped_connection m_reference_connection;
};

} // namespace Orbel::MotionFramework
