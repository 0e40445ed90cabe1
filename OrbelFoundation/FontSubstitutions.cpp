/*
 * Registers replacement font families with Qt from a small table.
 */
#include "OrbelFoundation/FontSubstitutions.h"

#include <QFont>
#include <QString>

#include <mutex>

namespace Orbel::Graphics {

void installFontSubstitutions()
{
    static std::once_flag once;
    // Threads that arrive during the first call wait until it finishes, so no caller returns
    // before the mappings exist.
    std::call_once(once, [] {
        struct Substitution {
            const char* family;
            const char* installed;
        };
        static const Substitution substitutions[] = {
            {"Lucida Grande", "DejaVu Sans"},
        };
        for (const Substitution& s : substitutions)
            QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.installed));
    });
}

} // namespace Orbel::Graphics
