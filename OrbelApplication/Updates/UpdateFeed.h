#pragma once
// Reading the update feed: an RSS text whose newest item (by "pubDate") offers a version through its
// first "enclosure". Main thread only.
#include <QString>
#include <QUrl>

class QDomDocument;

namespace Orbel::Application {

struct FeedOffer {
    // False when the text is not XML, has no item, the newest item has no enclosure or no valid "url".
    bool readable = false;
    QString md5sum;
    // The base64 Ed25519 signature of the whole download ("sparkle:edSignature"), empty when missing.
    QString signature;
    QString version;
    // The download's size in bytes as the enclosure states it ("length"); 0 when it states none.
    qint64 length = 0;
    QUrl url;
    QString releaseNotes;
};

// Parses text into document (no namespace processing) and reads the newest item's offer. Items with
// equal dates: the later one in the document counts. Dates are read as Qt's text form, then RFC 2822.
FeedOffer readUpdateFeed(const QString& text, QDomDocument& document);

} // namespace Orbel::Application
