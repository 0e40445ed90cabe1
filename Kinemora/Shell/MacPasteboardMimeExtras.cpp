#include "Kinemora/Shell/MacPasteboardMimeExtras.h"

QString MacPasteboardMimeExtras::convertorName()
{
    return QStringLiteral("Extras");
}

QString MacPasteboardMimeExtras::flavorFor(const QString&)
{
    return QString();
}

QString MacPasteboardMimeExtras::mimeFor(QString)
{
    return QString();
}

bool MacPasteboardMimeExtras::canConvert(const QString& mime, QString flavor)
{
    return mimeFor(flavor) == mime;
}

QVariant MacPasteboardMimeExtras::convertToMime(const QString&, QList<QByteArray> data, QString)
{
    // The platform's contract promises a non-empty list; an empty one gets no value rather than a crash.
    if (data.isEmpty())
        return QVariant();
    return QVariant(data.first());
}

QList<QByteArray> MacPasteboardMimeExtras::convertFromMime(const QString&, QVariant data, QString)
{
    return {data.toByteArray()};
}
