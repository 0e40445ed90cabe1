#pragma once
// The file lists of imports and drops: folders expanded into their files, and the order of dropped files.
// Thread contract: any thread (the file system only).
#include <QString>
#include <QStringList>

// Each existing path in order: a folder that is not hidden becomes itself walked recursively (hidden entries
// neither listed nor entered, links to folders not followed), every readable, non-hidden entry of it,
// folders included; a readable file that is not hidden stays. Hidden paths given directly are dropped.
QStringList expandFiles(const QStringList& paths);

// Whether the first path's file name in lower case is before the second's, by UTF-16 code units.
bool lastPathComponentCaseInsensitiveLessThan(const QString& first, const QString& second);
