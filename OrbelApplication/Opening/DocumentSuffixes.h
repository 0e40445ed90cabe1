#pragma once
// The document suffixes named by a file-dialog filter, and the document paths of a command line.
// Thread contract: thread-safe (no state).
#include <QStringList>

namespace Orbel::Application {

// The text between the last "(" and the final ")" of the filter, without its "*." and split at each
// blank (empty parts kept): "Kinemora Document (*.knm53 *.knm4)" gives knm53, knm4. A filter that does
// not end in a parenthesis gives one empty suffix.
QStringList documentSuffixesOfFilter(const QString& filter);

// The absolute paths of the arguments after the program's path (decoded from the local 8-bit
// encoding) that name existing files whose suffix is one of the given ones, compared case-sensitively.
QStringList documentPathsOfArguments(int argc, char** argv, const QStringList& suffixes);

} // namespace Orbel::Application
