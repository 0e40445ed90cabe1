/*
 * Locates the translation files relative to the executable and installs a translator for each stem
 * that loads. Qt keeps a plain pointer to an installed translator, so the returned vector has to
 * stay alive as long as the translations are wanted.
 */
#include "Kinemora/Shell/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Qt asks the translator installed last first, so a later stem wins where two files translate the
// same text.
const char* const TranslationStems[] = {"Kinemora", "Application", "Gallerist", "Rendering", "Transitions"};

} // namespace

QString translationFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/Localizations/");
}

std::vector<std::unique_ptr<QTranslator>> installTranslations(const QString& folder, const QString& locale_name)
{
    std::vector<std::unique_ptr<QTranslator>> installed;
    for (const char* stem : TranslationStems) {
        auto translator = std::make_unique<QTranslator>();
        // Null directory, delimiters and suffix: Qt tries "<name>.qm", "<name>", then shortens the name at
        // its last "_" or ".".
        const QString name = folder + QLatin1String(stem) + QLatin1Char('_') + locale_name;
        if (!translator->load(name, QString(), QString(), QString()))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed.push_back(std::move(translator));
    }
    return installed;
}
