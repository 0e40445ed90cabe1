// The string table: keys in the table come back in the installed translation (the transition "Cut" with
// its own disambiguation), other keys unchanged, and the table stays as the first call filled it.
#include "Transitions/Resources/TransitionsStrings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

using Orbel::Foundation::String;
using Orbel::Transitions::lookupTransitionsString;

namespace {

constexpr char TranslatedChild[] = "KINEMORA_TRANSITIONS_TRANSLATED_CHILD";

// Translates "Cut" differently with and without the transition's disambiguation, and "Wipe".
class GermanWords : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return {};
        if (qstrcmp(source, "Cut") == 0)
            return qstrcmp(disambiguation, "Cut transition, NOT cut/paste") == 0 ? "Schnitt" : "Ausschneiden";
        if (qstrcmp(source, "Wipe") == 0 && disambiguation == nullptr)
            return "Wischen";
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Runs the current test again in a process of its own, whose table the test fills first.
bool passesInAFreshProcess()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(TranslatedChild, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    if (!child.waitForFinished(60000))
        return false;
    const QByteArray output = child.readAll();
    const bool passed =
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && output.contains("[  PASSED  ] 1 test");
    if (!passed)
        ADD_FAILURE() << output.constData();
    return passed;
}

TEST(TransitionsStrings, KeysWithoutATranslationAndUnknownKeysComeBackUnchanged)
{
    if (!qEnvironmentVariableIsEmpty(TranslatedChild))
        GTEST_SKIP() << "runs in the test process only";
    EXPECT_EQ(lookupTransitionsString(L"Cut"), String(L"Cut"));
    EXPECT_EQ(lookupTransitionsString(L"Radial Bands"), String(L"Radial Bands"));
    for (const wchar_t* unknown : {L"Dissolve", L"", L"cut"})
        EXPECT_EQ(lookupTransitionsString(unknown), String(unknown));
}

TEST(TransitionsStrings, TheTranslationInstalledAtTheFirstLookupStaysForTheRun)
{
    if (qEnvironmentVariableIsEmpty(TranslatedChild)) {
        EXPECT_TRUE(passesInAFreshProcess());
        return;
    }
    GermanWords german;
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(lookupTransitionsString(L"Cut"), String(L"Schnitt"));
    EXPECT_EQ(lookupTransitionsString(L"Wipe"), String(L"Wischen"));
    EXPECT_EQ(lookupTransitionsString(L"cut"), String(L"cut"));
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(lookupTransitionsString(L"Wipe"), String(L"Wischen"));
}

} // namespace
