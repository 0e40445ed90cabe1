// The application object switches the C library to the user's locale; a German locale writes "0,5"
// through printf and reads "0.5" as 0 through strtod. The archive must not notice.
#include "ArchiveTestSupport.h"

#include "Support/TemporaryFolder.h"

#include "OrbelFoundation/Properties.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;

namespace {

const char* const germanLocale = "de_DE.UTF-8";

// Switches the C library to German for the lifetime of the object, compiling the locale into a
// folder of our own (LOCPATH) when the system has none installed.
class GermanLocale {
public:
    // Calling setlocale() with a null pointer only asks for the current locale. The answer is
    // copied into a std::string because later setlocale() calls may overwrite the returned text.
    GermanLocale()
        : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        // A failed setlocale() returns null and leaves the locale as it was, so the constructor
        // can go on to compile one.
        if (std::setlocale(LC_ALL, germanLocale)) {
            m_active = true;
            return;
        }
        const QString localedef = QStandardPaths::findExecutable("localedef");
        if (localedef.isEmpty()) {
            m_problem = "localedef is not installed (Debian package locales)";
            return;
        }
        QProcess process;
        process.start(localedef, {"-i", "de_DE", "-f", "UTF-8", m_folder.filePath(germanLocale)});
        // Waits up to a minute. The result is judged by the LC_NUMERIC file, the part this test
        // depends on, and not by the exit code.
        process.waitForFinished(60000);
        if (!QFileInfo::exists(m_folder.filePath(germanLocale) + "/LC_NUMERIC")) {
            m_problem = "localedef could not compile de_DE: " + process.readAllStandardError().toStdString();
            return;
        }
        // LOCPATH is needed only while setlocale() loads the locale, so it is put back right
        // afterwards. A null old value means it was unset, and it is then removed rather than set
        // to an empty text.
        const QByteArray previousPath = qgetenv("LOCPATH");
        qputenv("LOCPATH", m_folder.path().toLocal8Bit());
        m_active = std::setlocale(LC_ALL, germanLocale) != nullptr;
        if (previousPath.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", previousPath);
        if (!m_active)
            m_problem = "the compiled de_DE locale could not be selected";
    }

    // Runs before the members are destroyed, so the old locale is back before the folder with the
    // compiled one goes.
    ~GermanLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }

    bool active() const { return m_active; }
    // Says why active() is false, for the skip message; it stays empty when the switch worked.
    const std::string& problem() const { return m_problem; }

private:
    std::string m_previous;
    TemporaryFolder m_folder;
    bool m_active = false;
    std::string m_problem;
};

TEST(ArchiveLocale, WritingAndReadingIgnoreTheCLibraryLocale)
{
    GermanLocale german;
    if (!german.active())
        GTEST_SKIP() << "no German locale available: " << german.problem();

    char printed[16];
    // Proves that the switch has reached printf. Without it the checks below could pass in a
    // locale that writes a point anyway.
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5") << "the C library is not in the German locale";

    Properties bag;
    bag.setPropertyForKey(0.5f, L"float");
    bag.setPropertyForKey(1234.5678, L"double");
    bag.setPropertyForKey(-1.5e-7, L"small");
    bag.setPropertyForKey(1234567, L"int");
    const auto root = makeArchiver(L"r");
    root->addChildValue<Properties>(L"bag", bag);
    const QByteArray bytes = archiveBytes(root);
    EXPECT_NE(bytes.indexOf("<value type=\"float\">0.5</value>"), -1) << bytes.toStdString();
    // The text keeps six significant digits, so 1234.5678 becomes 1234.57, and that shorter number
    // is what must be read back.
    EXPECT_NE(bytes.indexOf("<value type=\"double\">1234.57</value>"), -1) << bytes.toStdString();
    EXPECT_NE(bytes.indexOf("<value type=\"double\">-1.5e-07</value>"), -1) << bytes.toStdString();
    EXPECT_NE(bytes.indexOf("<value type=\"int\">1234567</value>"), -1) << bytes.toStdString();

    const Properties read = parseRoot(bytes)->childValue<Properties>(L"bag");
    EXPECT_EQ(loose_real_cast<float>(read.propertyForKey(L"float")), 0.5f);
    // any_cast succeeds only for the exact type, so this also checks that the value came back as a
    // double.
    EXPECT_DOUBLE_EQ(boost::any_cast<double>(read.propertyForKey(L"double")), 1234.57);
    EXPECT_DOUBLE_EQ(boost::any_cast<double>(read.propertyForKey(L"small")), -1.5e-7);
    EXPECT_EQ(loose_int_cast<int>(read.propertyForKey(L"int")), 1234567);
}

} // namespace
