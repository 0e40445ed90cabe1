// The program's translations: one translator per stem from the localisation folder, Qt's fallback to the
// language alone, a missing file left out without a message, and the motion model's words through them.
#include "Kinemora/Shell/Translations.h"
#include "Kinemora/Shell/MotionFrameworkTranslator.h"

#include "Support/TemporaryFolder.h"
#include "TranslationFiles.h"

#include "OrbelFoundation/String.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace ShellTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::getQString;
using Orbel::Foundation::String;

namespace {

class Translations : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (lreleaseProgram().isEmpty())
            GTEST_SKIP() << "lrelease is not installed";
    }

    // A file of the stem whose one text, "<stem> text", reads "<stem> Text".
    void writeStem(const QString& name)
    {
        const QString stem = name.section(QLatin1Char('_'), 0, 0);
        ASSERT_TRUE(writeTranslationFile(m_folder.path(), name, stem, {{stem + " text", stem + " Text"}}));
    }

    QString folder() const { return m_folder.path() + QLatin1Char('/'); }

private:
    TemporaryFolder m_folder;
};

TEST_F(Translations, ALanguageFileServesTheFullLocaleAndTheOtherStemsStayEnglish)
{
    writeStem(QStringLiteral("Kinemora_de"));
    const auto installed = installTranslations(folder(), QStringLiteral("de_DE"));
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(QCoreApplication::translate("Kinemora", "Kinemora text"), "Kinemora Text");
    EXPECT_EQ(QCoreApplication::translate("Rendering", "Rendering text"), "Rendering text");
}

TEST_F(Translations, EachStemIsReadAndAMissingOneIsLeftOut)
{
    for (const char* stem : {"Kinemora", "Application", "Gallerist", "Transitions"})
        writeStem(QString::fromLatin1(stem) + QStringLiteral("_fr_FR"));
    {
        const auto installed = installTranslations(folder(), QStringLiteral("fr_FR"));
        EXPECT_EQ(installed.size(), 4u);
        for (const char* stem : {"Kinemora", "Application", "Gallerist", "Transitions"})
            EXPECT_EQ(QCoreApplication::translate(stem, QByteArray(stem).append(" text").constData()),
                      QString::fromLatin1(stem) + " Text");
        EXPECT_EQ(QCoreApplication::translate("Rendering", "Rendering text"), "Rendering text");
    }
    // Destroyed, the translators are no longer asked.
    EXPECT_EQ(QCoreApplication::translate("Kinemora", "Kinemora text"), "Kinemora text");
    EXPECT_TRUE(installTranslations(folder(), QStringLiteral("it_IT")).empty());
}

TEST_F(Translations, TheMotionModelsSevenWordsPassThroughTheTranslation)
{
    const QStringList words = {"Missing", "Loading...", "Solid", "Color", "Grid", "Grid Size", "Spacing Style"};
    QList<QPair<QString, QString>> messages;
    for (const QString& word : words)
        messages.append({word, QStringLiteral("<%1>").arg(word)});
    ASSERT_TRUE(writeTranslationFile(folder(), QStringLiteral("Kinemora_nl"), QStringLiteral("QObject"), messages));

    MotionFrameworkTranslator translator;
    String output(L"untouched");
    // Without a translation installed each word of the table comes back as it is.
    for (const QString& word : words) {
        ASSERT_TRUE(translator.lookupString(Orbel::Foundation::makeString(word), output));
        EXPECT_EQ(getQString(output), word);
    }

    const auto installed = installTranslations(folder(), QStringLiteral("nl_NL"));
    ASSERT_EQ(installed.size(), 1u);
    for (const QString& word : words) {
        ASSERT_TRUE(translator.lookupString(Orbel::Foundation::makeString(word), output));
        EXPECT_EQ(getQString(output), QStringLiteral("<%1>").arg(word));
    }
    // Other words, and a word of the table in another case, are left to the next handler untouched.
    for (const wchar_t* other : {L"grid", L"Untitled", L"Simple", L""}) {
        output = String(L"untouched");
        EXPECT_FALSE(translator.lookupString(String(other), output)) << getQString(String(other)).toStdString();
        EXPECT_EQ(getQString(output), "untouched");
    }
}

} // namespace
