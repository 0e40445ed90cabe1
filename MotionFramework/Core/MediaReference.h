#pragma once
// A reference to one media file: its absolute URL and its path relative to the document's folder, so
// that a document moved together with its media still finds them. Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include <boost/signals2/signal.hpp>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class MediaReferenceContainer;

class MediaReference : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    enum MediaRole {
        MEDIA_ROLE_NONE = 0,
        MEDIA_ROLE_IMAGE = 1,
        MEDIA_ROLE_VIDEO = 2,
        MEDIA_ROLE_AUDIO = 4,
        MEDIA_ROLE_GRAPHIC = 8,
    };
    using ChangedSignal = boost::signals2::signal<void()>;

    MediaReference();
    MediaReference(const Foundation::URL& url, MediaRole role);
    ~MediaReference() override;

    // For a default-constructed reference; no notification.
    void initialize(const Foundation::URL& absolute, const Foundation::String& relativePath);

    Foundation::URL URL() const { return m_url; }
    MediaRole mediaRole() const { return m_media_role; }
    const Foundation::String& relativePath() const { return m_relative_path; }
    const Foundation::String& documentPath() const { return m_document_path; }
    // Emitted after the URL changed, so the owner can reload.
    ChangedSignal& changedSignal() { return m_changed_signal; }

    // Silent for an equal URL.
    void setURL(const Foundation::URL& url);
    // Owners call it before saving and after loading. The relative path is recomputed only while the
    // file exists, so a missing file keeps the path read from the document.
    void setDocumentPath(const Foundation::String& path);
    // A local file that is missing is looked for at its path relative to the document's folder.
    void resolveURL();

    // Same URL, relative path, role and document path; no container.
    std::shared_ptr<MediaReference> copy() const;
    // Equal URLs.
    bool isEqual(const std::shared_ptr<const MediaReference>& other) const;

    // An owner is set once; null is always accepted.
    void setMediaReferenceContainer(MediaReferenceContainer* container);
    MediaReferenceContainer* mediaReferenceContainer() const { return m_media_reference_container; }

    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    // Null without a container.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // The role and the document path are not written.
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    static std::shared_ptr<MediaReference>
    unarchiveMediaReference(const boost::shared_ptr<Foundation::UnarchiverNode>& node, MediaRole role);

private:
    Foundation::URL m_url;
    Foundation::String m_relative_path;
    Foundation::String m_document_path;
    MediaRole m_media_role = MEDIA_ROLE_NONE;
    MediaReferenceContainer* m_media_reference_container = nullptr;
    ChangedSignal m_changed_signal;
};

} // namespace Orbel::MotionFramework
