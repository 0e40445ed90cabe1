// The document suffixes of a name filter and the document paths of a command line.
#include "OrbelApplication/Opening/DocumentSuffixes.h"

#include "Support/TemporaryFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Orbel::Application;
using Kinemora::Testing::TemporaryFolder;

namespace {

TEST(DocumentSuffixes, TheLastParenthesisOfTheFilterNamesTheSuffixes)
{
    const struct {
        const char* filter;
        QStringList suffixes;
    } cases[] = {
        {"Kinemora Document (*.knm53 *.knm52 *.knm5 *.knm45 *.knm41 *.knm4)",
         {"knm53", "knm52", "knm5", "knm45", "knm41", "knm4"}},
        {"Recovery (old) (*.rlf)", {"rlf"}},
        {"Spaced (*.a  *.b)", {"a", "", "b"}},
        {"No parenthesis", {""}},
        {"Trailing text (*.a) x", {""}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(documentSuffixesOfFilter(entry.filter), entry.suffixes) << entry.filter;
}

TEST(DocumentSuffixes, TheCommandLineKeepsExistingFilesWithADocumentSuffix)
{
    TemporaryFolder folder;
    const QString document = folder.writeFile("Holiday.knm53", "x");
    const QString older = folder.writeFile("Old.knm4", "x");
    const QString upper = folder.writeFile("Loud.KNM53", "x");
    const QString other = folder.writeFile("Photo.jpg", "x");
    const QString missing = folder.filePath("Missing.knm53");
    // A relative argument becomes absolute.
    const QString relative = QDir::current().relativeFilePath(older);
    // The first entry stands for the program name. Of the rest, the upper-case suffix, the missing
    // file and the picture must drop out, which leaves the document and the relative path.
    QList<QByteArray> arguments = {"Kinemora",          document.toLocal8Bit(),
                                   upper.toLocal8Bit(), missing.toLocal8Bit(),
                                   other.toLocal8Bit(), relative.toLocal8Bit()};
    // The pointers lead into the buffers owned by arguments, so that list must stay alive and
    // unchanged while argv is in use.
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    const QStringList suffixes = {"knm53", "knm4"};
    EXPECT_EQ(documentPathsOfArguments(int(argv.size()), argv.data(), suffixes), QStringList({document, older}));
    // A count of 1 covers the program name alone, although argv still holds the other pointers.
    EXPECT_TRUE(documentPathsOfArguments(1, argv.data(), suffixes).isEmpty());
}

} // namespace
