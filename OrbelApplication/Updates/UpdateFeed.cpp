/*
 * Turns the feed text into one offer: the XML is parsed into the caller's document, the items are
 * sorted by date, and the newest one's enclosure fills the fields. Each early return leaves
 * readable false, since it is set last.
 */
#include "OrbelApplication/Updates/UpdateFeed.h"

#include <QDateTime>
#include <QDomDocument>
#include <QMap>

namespace Orbel::Application {

namespace {

// Missing children give null nodes, whose value is an empty string, so no check is needed on the
// way.
QString firstChildText(const QDomElement& element, const QString& child_name)
{
    return element.firstChildElement(child_name).firstChild().nodeValue();
}

QDateTime publicationDate(const QDomElement& item)
{
    const QString text = firstChildText(item, QStringLiteral("pubDate"));
    const QDateTime date = QDateTime::fromString(text, Qt::TextDate);
    return date.isValid() ? date : QDateTime::fromString(text, Qt::RFC2822Date);
}

} // namespace

FeedOffer readUpdateFeed(const QString& text, QDomDocument& document)
{
    FeedOffer offer;
    if (!document.setContent(text, false))
        return offer;
    const QDomNodeList items = document.elementsByTagName(QStringLiteral("item"));
    if (items.isEmpty())
        return offer;
    // QMap keeps its keys ascending and insert replaces the value of an equal key, which is why
    // last() gives the newest item and a tie goes to the later one.
    QMap<QDateTime, QDomElement> by_date;
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement item = items.at(i).toElement();
        by_date.insert(publicationDate(item), item);
    }
    const QDomElement newest = by_date.last();
    const QDomElement enclosure = newest.firstChildElement(QStringLiteral("enclosure"));
    if (enclosure.isNull())
        return offer;
    offer.url = QUrl(enclosure.attribute(QStringLiteral("url")), QUrl::TolerantMode);
    // On this return url may already be set, so callers have to go by readable.
    if (!offer.url.isValid() || offer.url.isEmpty())
        return offer;
    offer.md5sum = enclosure.attribute(QStringLiteral("sparkle:md5Hash"));
    offer.signature = enclosure.attribute(QStringLiteral("sparkle:edSignature"));
    offer.version = enclosure.attribute(QStringLiteral("sparkle:version"));
    // The enclosure's byte count; a missing or unreadable one is 0.
    offer.length = qMax<qint64>(0, enclosure.attribute(QStringLiteral("length")).toLongLong());
    offer.releaseNotes = firstChildText(newest, QStringLiteral("description"));
    offer.readable = true;
    return offer;
}

} // namespace Orbel::Application
