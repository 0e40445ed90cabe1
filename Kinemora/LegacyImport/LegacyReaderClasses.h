#pragma once
// The reader of every archived class name of the old document model, set on a coder before anything is
// decoded. Titles have their reader elsewhere and are set by the loader.
// Thread contract: one thread at a time.
namespace Kinemora::Platform {
class KeyedUnarchiver;
}

void setVersion4ReaderClasses(Kinemora::Platform::KeyedUnarchiver& coder);

// The holders of the first two generations, read only when an archive names them.
void setOldestReaderClasses(Kinemora::Platform::KeyedUnarchiver& coder);
