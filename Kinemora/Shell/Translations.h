#pragma once
// The program's translations: one translator per stem ("Kinemora", "Application", "Gallerist",
// "Rendering", "Transitions"), read from <folder>/<stem>_<locale>.qm with Qt's fallback to shorter
// locale names; a file that cannot be read leaves its stem untranslated, without a message.
// Thread contract: main thread only.
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// "<program folder>/../Resources/Localizations/".
QString translationFolder();

// The installed translators, in stem order; the caller destroys them, last first, before the application.
std::vector<std::unique_ptr<QTranslator>> installTranslations(const QString& folder, const QString& locale_name);
