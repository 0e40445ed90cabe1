#pragma once
// A clipboard converter with the six operations of a platform converter that converts nothing: the views
// that keep one hold it for their lifetime; it is never installed.
// Thread contract: main thread only.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class MacPasteboardMimeExtras {
public:
    virtual ~MacPasteboardMimeExtras() = default;

    // "Extras".
    virtual QString convertorName();
    // Empty for every MIME type.
    virtual QString flavorFor(const QString& mime);
    // Empty for every flavour.
    virtual QString mimeFor(QString flavor);
    // Whether mimeFor of the flavour is the MIME type: only for an empty MIME type.
    virtual bool canConvert(const QString& mime, QString flavor);
    // The first bytes of the list; an empty variant for an empty list.
    virtual QVariant convertToMime(const QString& mime, QList<QByteArray> data, QString flavor);
    // The variant's bytes as the one element.
    virtual QList<QByteArray> convertFromMime(const QString& mime, QVariant data, QString flavor);
};
