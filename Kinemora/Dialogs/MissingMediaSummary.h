#pragma once
// The missing files a question names, so that a long list stays readable: their file names, sorted, the
// first few one a line and "and N more" after them, with every full path as the details when names were
// left out. Thread contract: any thread (pure text).
#include <QString>
#include <QStringList>

inline constexpr int MissingMediaSummaryNames = 5;

struct MissingMediaSummary {
    // At most MissingMediaSummaryNames file names, one a line, and then "and N more".
    QString names;
    // Empty unless names were left out: every missing path, sorted, one a line.
    QString details;
};

// A path given twice counts once.
MissingMediaSummary summarizeMissingMedia(const QStringList& paths);
