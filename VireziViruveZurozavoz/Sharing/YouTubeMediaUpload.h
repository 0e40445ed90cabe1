#pragma once
// The body of a video upload to the YouTube service: one multipart/related stream of an Atom entry with
// the video's title, description, category and keywords, then the movie file byte for byte, then the
// closing boundary. The movie is streamed from disk (StreamedUploadBody); every setter rebuilds the
// leading part, so the setters come before the reads.
// Thread contract: one thread at a time.
#include "VireziViruveZurozavoz/Sharing/StreamedUploadBody.h"

#include <QStringList>

namespace Orbel::Rendering {

class YouTubeMediaUpload : public StreamedUploadBody {
    Q_OBJECT

public:
    // `schemaHost` names the service's schema namespaces in the entry (SharingSettings).
    YouTubeMediaUpload(const QString& path, const QString& schemaHost);

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString category() const { return m_category; }
    QStringList keywords() const { return m_keywords; }
    void setTitle(const QString& title);
    void setDescription(const QString& description);
    void setCategory(const QString& category);
    void setKeywords(const QStringList& keywords);

    // Random, 32 hex digits, found in no text of the entry.
    QString boundary() const;
    // The MIME type of the movie part, from the file's suffix.
    QString contentType() const { return m_content_type; }
    // The Atom entry: an XML declaration, "entry" with its namespaces, "media:group" with the title
    // ("Untitled" when empty) and the description, category and keywords that are not empty.
    QString buildAPIXMLRequest() const;
    void updateUploadInfo();

private:
    QString m_schema_host;
    QString m_title;
    QString m_description;
    QString m_category;
    QStringList m_keywords;
    QByteArray m_boundary;
    QString m_content_type;
};

} // namespace Orbel::Rendering
