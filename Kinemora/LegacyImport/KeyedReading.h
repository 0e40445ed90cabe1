#pragma once
// Typed reads of a coder's keys for the old documents' readers: an object of another kind than asked for
// reads as none.
// Thread contract: as the coder's.
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <memory>
#include <vector>

template <typename T>
std::shared_ptr<T> decodeKeyedAs(Kinemora::Platform::KeyedUnarchiver& coder, const char* key)
{
    return std::dynamic_pointer_cast<T>(coder.decodeObjectForKey(QString::fromLatin1(key)));
}

// The readers of the given kind in an archived array, in order; anything else in it is left out.
template <typename T>
std::vector<std::shared_ptr<T>> decodeKeyedArrayOf(Kinemora::Platform::KeyedUnarchiver& coder, const char* key)
{
    std::vector<std::shared_ptr<T>> readers;
    if (auto array = decodeKeyedAs<Kinemora::Platform::KeyedArray>(coder, key))
        for (const auto& item : array->items)
            if (auto reader = std::dynamic_pointer_cast<T>(item))
                readers.push_back(reader);
    return readers;
}

inline QString decodeKeyedText(Kinemora::Platform::KeyedUnarchiver& coder, const char* key)
{
    auto text = decodeKeyedAs<Kinemora::Platform::KeyedString>(coder, key);
    return text ? text->text : QString();
}
