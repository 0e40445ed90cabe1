#pragma once
// The order of file names in the browsers: without case, a run of digits by its value ("img2" before
// "img10", whatever the locale), names equal so far in a fixed order by their exact text.
// Thread contract: thread-safe.
#include <QString>

namespace Kinemora::Platform {

// Negative when `left` comes first, positive when `right` does, 0 only for the same text.
int compareNamesNaturally(const QString& left, const QString& right);

inline bool namesNaturallyBefore(const QString& left, const QString& right)
{
    return compareNamesNaturally(left, right) < 0;
}

} // namespace Kinemora::Platform
