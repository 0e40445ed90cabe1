#pragma once
// The media browser's resource set and translation: what the application registers and loads at start-up.
// Thread contract: main thread only.
#include <QString>

namespace Kinemora::Platform {

// The stem of the media browser's translation files ("<stem>_<locale>.qm").
inline constexpr char GalleristTranslationStem[] = "Gallerist";

// Registers the browser's icons (":/gallerist/..."); a second call does nothing more.
void registerGalleristResources();

// Installs the translation "<folder>/Gallerist_<localeName>.qm" in the application; a file that is missing
// or does not load is not installed and the call returns false.
bool installGalleristTranslation(const QString& folder, const QString& localeName);

} // namespace Kinemora::Platform
