/*
 * Checks the types for file paths, moments, URLs and unique identifiers against literal text or
 * their Qt counterparts. Rules about path text use absolute paths written as literals, while
 * questions to the file system run on a temporary folder. Bad input is part of the contract:
 * missing files, empty URLs and malformed identifiers yield empty, invalid or null values that the
 * tests then query.
 */
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/Uuid.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include "FoundationTestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QUrl>
#include <QUuid>

#include <sstream>

using namespace Orbel::Foundation;

namespace {

using Kinemora::Testing::texts;

TEST(FileInfo, PathRelativeToABase)
{
    struct Case {
        const wchar_t* file;
        const wchar_t* base;
        const wchar_t* expected;
    };
    // Dots are resolved first, so a base of "/a/x/.." counts as "/a" and gives "b/c.jpg". From
    // "/a/x/y" the shared folder is "/a": two steps up, then down to "b/c.jpg". When only the root
    // is shared, the absolute path comes back, and a path relative to itself is empty. Letter case
    // matters.
    const Case cases[] = {
        {L"/a/b/c.jpg", L"/a/b", L"c.jpg"},           {L"/a/b/c.jpg", L"/a/x", L"../b/c.jpg"},
        {L"/a/b/c.jpg", L"/a/x/y", L"../../b/c.jpg"}, {L"/a/b/c.jpg", L"/z", L"/a/b/c.jpg"},
        {L"/a/b/c.jpg", L"/a/b/c.jpg", L""},          {L"/a/b/./d/../c.jpg", L"/a/b", L"c.jpg"},
        {L"/a/b/c.jpg", L"/a/x/..", L"b/c.jpg"},      {L"/a/b/c.jpg", L"/", L"/a/b/c.jpg"},
        {L"/A/b/c.jpg", L"/a/b", L"/A/b/c.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileInfo(c.file).pathRelativeTo(c.base), String(c.expected))
            << String(c.file) << " to " << String(c.base);
}

TEST(FileInfo, PathComponents)
{
    EXPECT_EQ(texts(pathComponents(L"/a/b/c.jpg")), (std::vector<std::wstring>{L"a", L"b", L"c.jpg"}));
    // A trailing slash leaves no file name, and the whole list is then empty, folders included.
    EXPECT_TRUE(pathComponents(L"/a/b/").empty());
    EXPECT_TRUE(pathComponents(L"/").empty());
    const StringList relative = pathComponents(L"x.jpg");
    const StringList current = pathComponents(makeString(QDir::currentPath()));
    // A relative name is resolved against the current folder, which adds one component to it.
    // Stopping here on a mismatch also keeps back() from running on an empty list.
    ASSERT_EQ(relative.size(), current.size() + 1);
    EXPECT_EQ(relative.back(), String(L"x.jpg"));
}

TEST(FileInfo, AnswersFromTheFileSystem)
{
    Kinemora::Testing::TemporaryFolder folder;
    const String path = makeString(folder.writeFile("photo.jpg", "bytes"));
    const FileInfo info(path);
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.fileName(), String(L"photo.jpg"));
    EXPECT_EQ(info.absoluteDirectory(), makeString(QDir::cleanPath(folder.path())));
    EXPECT_EQ(info.absoluteFileName(), path);
    EXPECT_TRUE(getQDateTime(info.modificationDate()).isValid());
    EXPECT_EQ(FileInfo(makeString(folder.path()), L"photo.jpg").absoluteFileName(), path);
    // An absolute file name wins over the folder given with it.
    EXPECT_EQ(FileInfo(L"/elsewhere", path).absoluteFileName(), path);

    // Asking about a missing file gives false and an invalid date instead of an exception.
    const FileInfo missing(makeString(folder.filePath("missing.jpg")));
    EXPECT_FALSE(missing.isFile());
    EXPECT_FALSE(getQDateTime(missing.modificationDate()).isValid());
    EXPECT_FALSE(FileInfo(makeString(folder.path())).isFile());
    EXPECT_EQ(FileInfo(L"/a/b/").fileName(), String());
    EXPECT_EQ(FileInfo(L"/a.jpg").absoluteDirectory(), String(L"/"));
}

TEST(DateTime, DefaultIsNowAndCopiesAreIndependent)
{
    // Taken before the DateTime is made; the comparison allows equality because both can fall in
    // the same millisecond.
    const QDateTime before = QDateTime::currentDateTime();
    DateTime now;
    EXPECT_FALSE(getQDateTime(now).isNull());
    EXPECT_GE(getQDateTime(now), before);
    const DateTime copy(now);
    now = makeDateTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_NE(getQDateTime(copy), getQDateTime(now));
    std::ostringstream stream;
    stream << now;
    EXPECT_EQ(stream.str(), "Thu Jan 2 03:04:05 2020");
}

TEST(URL, EncodingRoundTripAndEquality)
{
    const URL url = URL::fromLocalFile(L"/photos/my trip/\u00e9t\u00e9#1.jpg");
    EXPECT_TRUE(url.isLocalFileURL());
    EXPECT_EQ(url.localFile(), String(L"/photos/my trip/\u00e9t\u00e9#1.jpg"));
    EXPECT_EQ(url.scheme(), String(L"file"));
    // The readable form keeps spaces and accents but still escapes the hash sign, which would
    // otherwise start a fragment. The encoded form also writes a space as %20 and é as its two
    // UTF-8 bytes, %C3%A9.
    EXPECT_EQ(url.toString(), String(L"file:///photos/my trip/\u00e9t\u00e9%231.jpg"));
    EXPECT_EQ(url.toEncoded(), String(L"file:///photos/my%20trip/%C3%A9t%C3%A9%231.jpg"));
    const URL decoded = URL::fromEncoded(url.toEncoded());
    EXPECT_EQ(decoded, url);
    EXPECT_EQ(decoded.localFile(), url.localFile());
    // Partly encoded input is accepted and equals the fully encoded form.
    EXPECT_EQ(URL::fromEncoded(L"file:///photos/my trip/\u00e9t\u00e9%231.jpg"), url);
    // Equal URLs must hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(hash_value(decoded), hash_value(url));

    EXPECT_TRUE(URL().isEmpty());
    EXPECT_FALSE(URL().isLocalFileURL());
    const URL web = URL::fromEncoded(L"http://example.com/a%20b");
    EXPECT_FALSE(web.isLocalFileURL());
    EXPECT_EQ(web.localFile(), String());
    EXPECT_TRUE(URL::fromEncoded(L"file:///a") < URL::fromEncoded(L"file:///b"));
    EXPECT_NE(URL::fromEncoded(L"file:///a"), URL::fromEncoded(L"file:///A"));
}

TEST(Uuid, ParsingTextFormAndOrder)
{
    const String lower(L"{0f8fad5b-d9cb-469f-a165-70867728950e}");
    // Parsing accepts capitals and absent braces; the text form uses lower case and braces.
    EXPECT_EQ(Uuid(L"0F8FAD5B-D9CB-469F-A165-70867728950E").toString(), lower);
    EXPECT_EQ(Uuid(lower).toString(), lower);
    // Rejected forms include a brace at one end only, absent hyphens, a digit beyond f and text
    // after the closing brace. They give a null value.
    for (const wchar_t* bad : {L"", L"junk", L"{0f8fad5b-d9cb-469f-a165-70867728950e",
                               L"0f8fad5b-d9cb-469f-a165-70867728950e}", L"0f8fad5bd9cb469fa16570867728950e",
                               L"0f8fad5b-d9cb-469f-a165-70867728950g", L"{0f8fad5b-d9cb-469f-a165-70867728950e}x"})
        EXPECT_TRUE(Uuid(bad).isNull()) << String(bad);
    EXPECT_EQ(Uuid().toString(), String(L"{00000000-0000-0000-0000-000000000000}"));

    const Uuid a = Uuid::createUuid();
    const Uuid b = Uuid::createUuid();
    EXPECT_NE(a, b);
    EXPECT_EQ(getQUuid(a).version(), QUuid::Random);
    // A random identifier has its version and variant bits set, so it cannot equal the null one,
    // which sorts first.
    EXPECT_TRUE(Uuid() < a);
    EXPECT_FALSE(a < Uuid());
    // Both values share the same variant digit, 8, and differ only in the last byte, which
    // therefore decides the order.
    EXPECT_TRUE(Uuid(L"{00000000-0000-0000-8000-000000000001}") < Uuid(L"{00000000-0000-0000-8000-000000000002}"));
    EXPECT_EQ(Uuid(a.toString()), a);
}

} // namespace
