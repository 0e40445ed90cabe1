/*
 * Converts between a selection's timeline bytes and Qt MIME data; both directions use the same
 * type constant, so what one stores the other finds.
 */
#include "Kinemora/Selection/TimelineMimeData.h"

#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/Selection.h"

#include "OrbelFoundation/Data.h"

#include <QMimeData>

std::unique_ptr<QMimeData> makeTimelineMimeData(const Selection& selection)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QLatin1String(PasteboardArchiveNames::TimelineDataMimeType),
                  Orbel::Foundation::getQByteArray(selection.dataInSelection()));
    return mime;
}

Orbel::Foundation::Data timelineDataOf(const QMimeData* mime)
{
    // Null MIME data and a missing type both end as an empty byte array.
    return Orbel::Foundation::makeData(mime ? mime->data(QLatin1String(PasteboardArchiveNames::TimelineDataMimeType))
                                            : QByteArray());
}
