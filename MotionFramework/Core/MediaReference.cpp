/*
 * Tracks one media file by an absolute URL plus a path relative to the document's folder, and
 * finds the file again through the second when the first no longer leads to it. Reading fills both
 * from the archive; setDocumentPath must then supply the document's path before resolveURL can
 * join the two. A file found that way goes through setURL, so observers and the changed signal
 * hear of it like any edit. The other writers of the URL assign it silently.
 */
#include "MotionFramework/Core/MediaReference.h"

#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::FileInfo;
using Foundation::String;

namespace {

const wchar_t URLKey[] = L"URL";

bool isExistingLocalFile(const Foundation::URL& url)
{
    return url.isLocalFileURL() && FileInfo(url.localFile()).isFile();
}

} // namespace

MediaReference::MediaReference() = default;

MediaReference::MediaReference(const Foundation::URL& url, MediaRole role)
    : m_url(url)
    , m_media_role(role)
{
}

MediaReference::~MediaReference() = default;

// Assigns the members directly, so neither observers nor the changed signal hear of it.
void MediaReference::initialize(const Foundation::URL& absolute, const String& relativePath)
{
    m_url = absolute;
    m_relative_path = relativePath;
}

void MediaReference::setURL(const Foundation::URL& url)
{
    if (url == m_url)
        return;
    // A copy, because the end notification still needs the old value after m_url is overwritten.
    // The signal comes last, so its listeners run when the attribute change is complete.
    const Foundation::URL old_url = m_url;
    beginNotifyChangeAttribute(URLKey, old_url);
    m_url = url;
    endNotifyChangeAttribute(URLKey, old_url, m_url);
    m_changed_signal();
}

void MediaReference::setDocumentPath(const String& path)
{
    m_document_path = path;
    if (isExistingLocalFile(m_url))
        m_relative_path = FileInfo(m_url.localFile()).pathRelativeTo(FileInfo(path).absoluteDirectory());
}

// Does nothing while the file is in place, for a URL that is not local, or when either path is
// empty. With the document at /new/a.doc and the relative path media/b.jpg, it tries
// /new/media/b.jpg and leaves the URL alone if no file is there.
void MediaReference::resolveURL()
{
    if (!m_url.isLocalFileURL() || FileInfo(m_url.localFile()).isFile())
        return;
    if (m_relative_path.isEmpty() || m_document_path.isEmpty())
        return;
    const String candidate =
        FileInfo(FileInfo(m_document_path).absoluteDirectory(), m_relative_path).absoluteFileName();
    if (FileInfo(candidate).isFile())
        setURL(Foundation::URL::fromLocalFile(candidate));
}

// Listeners of the changed signal stay with the original, and the copy can be given its own owner.
std::shared_ptr<MediaReference> MediaReference::copy() const
{
    const auto reference = std::make_shared<MediaReference>(m_url, m_media_role);
    reference->m_relative_path = m_relative_path;
    reference->m_document_path = m_document_path;
    return reference;
}

bool MediaReference::isEqual(const std::shared_ptr<const MediaReference>& other) const
{
    return other && m_url == other->m_url;
}

// Changing owners takes two calls, null first and then the new one. The pointer is not owned, so
// an owner must clear it before it goes away.
void MediaReference::setMediaReferenceContainer(MediaReferenceContainer* container)
{
    DoThrowOwnerCheck(container == nullptr || m_media_reference_container == nullptr, container);
    m_media_reference_container = container;
}

std::list<String> MediaReference::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(URLKey);
    return keys;
}

boost::any MediaReference::valueForKey(const String& key)
{
    if (key == URLKey)
        return m_url;
    return Observable::valueForKey(key);
}

// The value for the URL key must hold exactly a Foundation::URL; for another type any_cast throws.
void MediaReference::setValueForKey(const boost::any& value, const String& key)
{
    if (key == URLKey)
        setURL(boost::any_cast<Foundation::URL>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> MediaReference::objectSpecifier() const
{
    if (!m_media_reference_container)
        return {};
    const auto self =
        std::const_pointer_cast<MediaReference>(std::static_pointer_cast<const MediaReference>(shared_from_this()));
    return m_media_reference_container->objectSpecifierForMediaReference(self);
}

void MediaReference::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<Foundation::URL>(ArchiveNames::MediaReferenceAbsoluteURL, m_url);
    node->addChildValue<String>(ArchiveNames::MediaReferenceRelativePath, m_relative_path);
    typeName = ArchiveNames::MediaReferenceType;
}

// An absent child leaves its member as it was, and no change is notified.
void MediaReference::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto url = node->child(ArchiveNames::MediaReferenceAbsoluteURL))
        m_url = Foundation::unarchive<Foundation::URL>(url);
    if (const auto path = node->child(ArchiveNames::MediaReferenceRelativePath))
        m_relative_path = Foundation::unarchive<String>(path);
}

// A null node still gives a reference, with the role set and a default URL, so callers need no
// null check.
std::shared_ptr<MediaReference>
MediaReference::unarchiveMediaReference(const boost::shared_ptr<Foundation::UnarchiverNode>& node, MediaRole role)
{
    const auto reference = std::make_shared<MediaReference>(Foundation::URL(), role);
    if (node)
        reference->unarchive(node);
    return reference;
}

} // namespace Orbel::MotionFramework
