#pragma once
// How the program reads a document file by its suffix (compared case-sensitively): the current keyed XML
// documents, the two older formats, recovery logs; and the path a document read from an older suffix
// takes, so that saving never writes over the file it came from.
// Thread contract: any thread (text only).
#include <QString>

enum class DocumentFileKind {
    // "knm53", "knm52", "knm5", "knm45": the current reader; the new path ends in "knm53".
    Current,
    // "knm41": the current reader when the root holds a "model", else the legacy reader; "knm45".
    KeyedArchiveOrCurrent,
    // "knm4": the legacy reader; "knm45".
    Legacy,
    // "rlf": replayed onto its source document.
    RecoveryLog,
    Unknown,
};

DocumentFileKind documentFileKindOfPath(const QString& path);

// The folder and the name up to its last suffix, with the suffix the kind's documents are saved under; the
// path itself for recovery logs and unknown kinds.
QString savePathOfReadDocument(const QString& path, DocumentFileKind kind);
