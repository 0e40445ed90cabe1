/*
 * Builds the text around the movie in a YouTube upload and hands it to the streaming base class as
 * the leading and closing parts. Each setter stores its value and calls updateUploadInfo, which
 * rebuilds the whole entry, checks that the boundary does not occur in it and replaces both parts.
 * Because a rebuild can change the boundary, boundary() must be read for the request header after
 * the last setter.
 */
#include "VireziViruveZurozavoz/Sharing/YouTubeMediaUpload.h"

#include "VireziViruveZurozavoz/Sharing/MultipartBoundary.h"

#include <QDomDocument>
#include <QFileInfo>

namespace Orbel::Rendering {

namespace {

QString contentTypeForSuffix(const QString& path)
{
    static const struct {
        const char* suffix;
        const char* type;
    } types[] = {
        {"WMV", "video/x-ms-wmv"}, {"3GP", "video/3gpp"},  {"AVI", "video/x-msvideo"}, {"MOV", "video/quicktime"},
        {"MP4", "video/mp4"},      {"MPEG", "video/mpeg"}, {"FLV", "video/x-flv"},     {"MKV", "video/x-matroska"},
    };
    // Only the text after the last dot counts, in upper case: "trip.day1.mov" gives "MOV" and so
    // video/quicktime, while a name without a listed suffix falls through to video/unknown.
    const QString suffix = QFileInfo(path).suffix().toUpper();
    for (const auto& entry : types) {
        if (suffix == QLatin1String(entry.suffix))
            return QLatin1String(entry.type);
    }
    return QStringLiteral("video/unknown");
}

QDomElement textElement(QDomDocument& document, const QString& name, const QString& text)
{
    QDomElement element = document.createElement(name);
    // A text node escapes markup characters on output, so a title such as "Salt & Pepper" cannot
    // break the XML.
    element.appendChild(document.createTextNode(text));
    return element;
}

} // namespace

YouTubeMediaUpload::YouTubeMediaUpload(const QString& path, const QString& schemaHost)
    : StreamedUploadBody(path, "YouTubeMediaUpload")
    , m_schema_host(schemaHost)
    , m_content_type(contentTypeForSuffix(path))
{
    // Makes the parts complete even when no setter is called.
    updateUploadInfo();
}

void YouTubeMediaUpload::setTitle(const QString& title)
{
    m_title = title;
    updateUploadInfo();
}

void YouTubeMediaUpload::setDescription(const QString& description)
{
    m_description = description;
    updateUploadInfo();
}

void YouTubeMediaUpload::setCategory(const QString& category)
{
    m_category = category;
    updateUploadInfo();
}

void YouTubeMediaUpload::setKeywords(const QStringList& keywords)
{
    m_keywords = keywords;
    updateUploadInfo();
}

QString YouTubeMediaUpload::boundary() const
{
    return QString::fromLatin1(m_boundary);
}

QString YouTubeMediaUpload::buildAPIXMLRequest() const
{
    const QString schemas = QStringLiteral("http://%1/schemas/2007").arg(m_schema_host);
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement entry = document.createElement(QStringLiteral("entry"));
    entry.setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2005/Atom"));
    entry.setAttribute(QStringLiteral("xmlns:media"), QStringLiteral("http://search.yahoo.com/mrss/"));
    entry.setAttribute(QStringLiteral("xmlns:yt"), schemas);
    // QDom elements are handles to shared nodes, so what is added to entry and group after this
    // still shows up in the document.
    document.appendChild(entry);

    QDomElement group = document.createElement(QStringLiteral("media:group"));
    entry.appendChild(group);
    QDomElement title =
        textElement(document, QStringLiteral("media:title"), m_title.isEmpty() ? QStringLiteral("Untitled") : m_title);
    title.setAttribute(QStringLiteral("type"), QStringLiteral("plain"));
    group.appendChild(title);
    if (!m_description.isEmpty()) {
        QDomElement description = textElement(document, QStringLiteral("media:description"), m_description);
        description.setAttribute(QStringLiteral("type"), QStringLiteral("plain"));
        group.appendChild(description);
    }
    if (!m_category.isEmpty()) {
        QDomElement category = textElement(document, QStringLiteral("media:category"), m_category);
        category.setAttribute(QStringLiteral("scheme"), schemas + QStringLiteral("/categories.cat"));
        group.appendChild(category);
    }
    // Keywords "sea" and "sun" go out as "sea,sun".
    if (!m_keywords.isEmpty())
        group.appendChild(textElement(document, QStringLiteral("media:keywords"), m_keywords.join(QLatin1Char(','))));
    return document.toString(1);
}

void YouTubeMediaUpload::updateUploadInfo()
{
    const QByteArray entry = buildAPIXMLRequest().toUtf8();
    const QByteArray contentType = m_content_type.toUtf8();
    // The boundary is kept from one rebuild to the next and drawn anew only when the new entry
    // happens to contain it.
    if (m_boundary.isEmpty() || entry.contains(m_boundary))
        m_boundary = makeMultipartBoundary({entry, contentType});

    QByteArray leading;
    leading += "--" + m_boundary + "\n";
    leading += "Content-Type: application/atom+xml; charset=UTF-8\n\n";
    leading += entry;
    // No line break is added first: toString(1) ends the entry with one.
    leading += "--" + m_boundary + "\n";
    leading += "Content-Type: " + contentType + "\n";
    leading += "Content-Transfer-Encoding: binary\n\n";
    // The movie can end on any byte, so the closing boundary brings its own line break.
    setParts(leading, "\n--" + m_boundary + "--");
}

} // namespace Orbel::Rendering
