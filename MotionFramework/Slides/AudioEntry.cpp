/*
 * Turns an audio file into a record that a document can keep: build opens the file once and copies
 * what it tells into a metadata set, which the getters read instead of the file. The file is held
 * through a media reference that points back to the entry, and adoptMediaReference keeps both ends
 * in step for the constructor and the reader. Path changes and gathering act on the reference
 * alone, while the free attributes are announced by the entry itself through AnnouncedAttributes.
 */
#include "MotionFramework/Slides/AudioEntry.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;

namespace Names = ArchiveNames::Slides;

AudioEntry::AudioEntry()
    : AnnouncedAttributes(*this, AttributesKey)
{
}

AudioEntry::AudioEntry(const Foundation::URL& url, const Properties& metadata)
    : AnnouncedAttributes(*this, AttributesKey)
    , m_metadata(metadata)
{
    adoptMediaReference(std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_AUDIO));
}

AudioEntry::~AudioEntry()
{
    // mediaReference() hands out shared pointers, so the reference can outlive the entry; its raw
    // pointer back must be cleared here.
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
}

std::shared_ptr<AudioEntry> AudioEntry::build(const Foundation::URL& url)
{
    const auto clip = std::make_shared<NewAudioClip>(url);
    if (!clip->isValidAudio())
        return nullptr;
    Properties metadata;
    metadata.setPropertyForKey(clip->name(), Names::MetadataTitle);
    metadata.setPropertyForKey(clip->artist(), Names::MetadataArtist);
    metadata.setPropertyForKey(clip->duration().seconds(), Names::MetadataDuration);
    // Without cover art the key is left out, which artwork() reads as null.
    if (const auto artwork = clip->artwork())
        metadata.setPropertyForKey(artwork->convertToFormat(L"jpeg", Properties()), Names::MetadataArtworkJPEG);
    return std::make_shared<AudioEntry>(url, metadata);
}

void AudioEntry::adoptMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    // The old reference is let go before the new one is tied: if the same reference is passed
    // again, the opposite order would end with its container cleared. A null reference just leaves
    // the entry without a file.
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
    m_media_reference = reference;
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(this);
}

Foundation::URL AudioEntry::URL() const
{
    return m_media_reference ? m_media_reference->URL() : Foundation::URL();
}

String AudioEntry::textOrUntitled(const wchar_t* key) const
{
    // An absent key alone gives the placeholder; a stored empty text comes back empty. A value of
    // another type than String makes any_cast throw.
    if (!m_metadata.containsPropertyForKey(key))
        return MotionFrameworkUI::instance()->lookupString(L"Untitled");
    return boost::any_cast<String>(m_metadata.propertyForKey(key));
}

String AudioEntry::title() const
{
    return textOrUntitled(Names::MetadataTitle);
}

String AudioEntry::artist() const
{
    return textOrUntitled(Names::MetadataArtist);
}

float AudioEntry::duration() const
{
    if (!m_metadata.containsPropertyForKey(Names::MetadataDuration))
        return 0;
    return Foundation::loose_real_cast<float>(m_metadata.propertyForKey(Names::MetadataDuration));
}

boost::shared_ptr<Imaging::Image> AudioEntry::artwork() const
{
    if (!m_metadata.containsPropertyForKey(Names::MetadataArtworkJPEG))
        return {};
    const auto bytes = boost::any_cast<Foundation::Data>(m_metadata.propertyForKey(Names::MetadataArtworkJPEG));
    // Empty bytes count as no cover art. Otherwise the image is decoded anew on each call.
    if (bytes.isEmpty())
        return {};
    return Imaging::Image::readImage(bytes);
}

void AudioEntry::willSaveToPath(const String& path)
{
    if (m_media_reference)
        m_media_reference->setDocumentPath(path);
}

void AudioEntry::didLoadFromPath(const String& path)
{
    // An empty URL also covers an entry without a reference, so the pointer needs no test of its
    // own below. The document path goes in before resolveURL, which is given no path itself.
    const Foundation::URL before = URL();
    if (before.isEmpty())
        return;
    m_media_reference->setDocumentPath(path);
    m_media_reference->resolveURL();
}

void AudioEntry::buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const
{
    if (m_media_reference)
        references->addMediaReference(m_media_reference);
}

void AudioEntry::changeMediaFromURL(const Foundation::URL& oldURL, const Foundation::URL& newURL)
{
    // The reference alone moves to the new file; the metadata keeps what was read before.
    if (m_media_reference && m_media_reference->URL() == oldURL)
        m_media_reference->setURL(newURL);
}

std::list<String> AudioEntry::allAttributeKeys() const
{
    auto keys = Observable::allAttributeKeys();
    keys.push_back(MetadataKey);
    keys.push_back(AttributesKey);
    return keys;
}

std::list<String> AudioEntry::toOneKeys() const
{
    auto keys = Observable::toOneKeys();
    keys.push_back(MediaReferenceKey);
    return keys;
}

boost::any AudioEntry::valueForKey(const String& key)
{
    if (key == MetadataKey)
        return m_metadata;
    if (key == AttributesKey)
        return attributes();
    return Observable::valueForKey(key);
}

void AudioEntry::setValueForKey(const boost::any& value, const String& key)
{
    // The value must hold exactly a Properties, or any_cast throws before anything is announced.
    // The metadata has no branch here, so that key goes on to Observable.
    if (key == AttributesKey)
        setAttributes(boost::any_cast<Properties>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Observable> AudioEntry::objectForKey(const String& key)
{
    if (key == MediaReferenceKey)
        return m_media_reference;
    return Observable::objectForKey(key);
}

std::shared_ptr<Foundation::ObjectSpecifier> AudioEntry::objectSpecifier() const
{
    // This m_owner is the raw Owner pointer, not the announcing object of the same name in
    // AnnouncedAttributes. It is not owned, so an owner that goes first has to call
    // setOwner(nullptr).
    if (!m_owner)
        return nullptr;
    return m_owner->objectSpecifierForAudioEntry(std::static_pointer_cast<const AudioEntry>(shared_from_this()));
}

std::shared_ptr<Foundation::ObjectSpecifier>
AudioEntry::objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>&) const
{
    const auto entry = objectSpecifier();
    if (!entry)
        return nullptr;
    return std::make_shared<Foundation::PropertySpecifier>(entry, MediaReferenceKey);
}

void AudioEntry::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChild(Names::AudioEntryMediaReference, archivableHandle(m_media_reference));
    node->addChildValue<Properties>(Names::AudioEntryMetadata, m_metadata);
    node->addChildValue<Properties>(Names::AudioEntryAttributes, attributes());
    typeName = Names::AudioEntryType;
}

void AudioEntry::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto reference = node->child(Names::AudioEntryMediaReference))
        adoptMediaReference(MediaReference::unarchiveMediaReference(reference, MediaReference::MEDIA_ROLE_AUDIO));
    node->readChildValue(Names::AudioEntryMetadata, m_metadata);
    // Read into a local first, so an absent child keeps the present attributes, and stored
    // quietly, so loading them announces no change.
    Properties attributes;
    if (node->readChildValue(Names::AudioEntryAttributes, attributes))
        setAttributesQuietly(attributes);
}

} // namespace Orbel::MotionFramework
