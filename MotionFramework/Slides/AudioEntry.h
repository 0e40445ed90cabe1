#pragma once
// One music file of a theme build with what is known about it (title, artist, duration, cover art)
// and free attributes that the theme director reads, such as the music credit. It holds the file
// through a media reference, so missing media, gathering and relative paths cover it like any other
// media. Archive type "audio-entry". Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include <boost/shared_ptr.hpp>

#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "MotionFramework/Slides/AnnouncedAttributes.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::MotionFramework {

class MediaReference;
class MediaReferences;

class AudioEntry : public Foundation::Observable,
                   public Foundation::Unarchivable,
                   public Foundation::Archivable,
                   public MediaReferenceContainer,
                   public AnnouncedAttributes {
public:
    // Key-value coding keys.
    static constexpr wchar_t MetadataKey[] = L"metadata";
    static constexpr wchar_t AttributesKey[] = L"attributes";
    static constexpr wchar_t MediaReferenceKey[] = L"mediaReference";

    // What names an entry for its object specifier.
    class Owner {
    public:
        virtual std::shared_ptr<Foundation::ObjectSpecifier>
        objectSpecifierForAudioEntry(const std::shared_ptr<const AudioEntry>& entry) const = 0;

    protected:
        virtual ~Owner() = default;
    };

    // No file and no metadata; for the reader.
    AudioEntry();
    // The file, as an audio media reference, with a copy of the metadata.
    AudioEntry(const Foundation::URL& url, const Foundation::Properties& metadata);
    ~AudioEntry() override;

    // An entry with the file's title, artist, duration and cover art; null when it is not valid audio.
    static std::shared_ptr<AudioEntry> build(const Foundation::URL& url);

    Owner* owner() const { return m_owner; }
    void setOwner(Owner* owner) { m_owner = owner; }

    const std::shared_ptr<MediaReference>& mediaReference() const { return m_media_reference; }
    // Empty without a media reference.
    Foundation::URL URL() const;
    Foundation::Properties metadata() const { return m_metadata; }
    // "Untitled", translated, when the metadata has none.
    Foundation::String title() const;
    Foundation::String artist() const;
    // Seconds; 0 when unknown.
    float duration() const;
    // The cover art; null without one.
    boost::shared_ptr<Imaging::Image> artwork() const;

    // Media bookkeeping of the document.
    void willSaveToPath(const Foundation::String& path);
    void didLoadFromPath(const Foundation::String& path);
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const;
    void changeMediaFromURL(const Foundation::URL& oldURL, const Foundation::URL& newURL);

    // "metadata" and "attributes" (copies); to-one "mediaReference" (read only).
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    // The owner's specifier for the entry; null without an owner.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;
    // "<entry>.mediaReference"; null while the entry has no specifier.
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>& reference) const override;

    // "media-reference" (with a file), "metadata", "attributes".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Children that are absent leave the current values.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    void adoptMediaReference(const std::shared_ptr<MediaReference>& reference);
    Foundation::String textOrUntitled(const wchar_t* key) const;

    Owner* m_owner = nullptr;
    std::shared_ptr<MediaReference> m_media_reference;
    Foundation::Properties m_metadata;
};

} // namespace Orbel::MotionFramework
