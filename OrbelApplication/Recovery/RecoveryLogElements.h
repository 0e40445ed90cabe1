#pragma once
// The top-level elements of a recovery log (a run of elements without a root), read as the children of
// one root element "document". Only whole elements count: reading stops before the first element the
// parser cannot finish (a record cut off by a crash, or a malformed one), and every element before it is
// kept.
// Thread contract: thread-safe (no state).
#include <QDomDocument>
#include <QList>

class QByteArray;

namespace Orbel::Application {

struct RecoveryLogElements {
    // Owns the elements.
    QDomDocument document;
    QList<QDomElement> elements;
};

// The log's bytes are decoded as UTF-8.
RecoveryLogElements readRecoveryLogElements(const QByteArray& bytes);

// The names of the records a log holds.
bool isRecoveryLogRecord(const QString& element_name);

} // namespace Orbel::Application
