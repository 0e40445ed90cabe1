/*
 * Overwrites each NaN text with a zero text of the same 16 bytes, copying the buffer only when the
 * first match is found.
 */
#include "Kinemora/LegacyImport/UnarchiverCleaner.h"

#include <cstring>

QByteArray cleanForKeyedUnarchiver(const QByteArray& bytes)
{
    static const QByteArray notANumber("<real>nan</real>");
    static const char zero[] = "<real>0.0</real>";
    static_assert(sizeof zero - 1 == 16, "both texts have the same length");
    QByteArray cleaned;
    // The scan runs over the unedited bytes.
    for (int at = bytes.indexOf(notANumber); at >= 0; at = bytes.indexOf(notANumber, at + notANumber.size())) {
        // A null copy means no match so far. The copy is deep, so the caller's bytes stay
        // unchanged.
        if (cleaned.isNull())
            cleaned = QByteArray(bytes.constData(), bytes.size());
        std::memcpy(cleaned.data() + at, zero, sizeof zero - 1);
    }
    return cleaned.isNull() ? bytes : cleaned;
}
