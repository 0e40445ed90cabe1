#pragma once
// Opens bytes as a keyed archive and asks everything of it a reader could, with a reader class that
// decodes every key of every object: the body of the fuzz test and of the libFuzzer target.
#include <QByteArray>

namespace Kinemora::Platform {

// Whether the bytes opened as a keyed archive.
bool readEveryKeyedValue(const QByteArray& bytes);

} // namespace Kinemora::Platform
