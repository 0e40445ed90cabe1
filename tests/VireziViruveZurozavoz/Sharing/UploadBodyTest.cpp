/*
 * Reads the two upload bodies through their QIODevice interface and compares them with bodies put
 * together here: a leading text, the movie file's bytes and a trailing text. The boundary is
 * random, so the expected bodies take it from the object under test. The remaining tests look at
 * the text parts, often with movie paths that name no real file, and at a movie that shrinks or is
 * missing.
 */
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Sharing/FacebookUploadData.h"
#include "VireziViruveZurozavoz/Sharing/FacebookUploadForm.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeMediaUpload.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <memory>

using Kinemora::Testing::TemporaryFolder;
using namespace Orbel::Rendering;

namespace {

// Fills a movie with a pattern that shows lost, repeated or shifted bytes. As 31 is odd, each run
// of 256 bytes holds every byte value once: 7, 38, 69 and so on, with index 9 wrapping from 286 to
// 30. Zeros and line feeds therefore occur in the movie, and text handling of it would show.
QByteArray movieBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + 7) % 256);
    return bytes;
}

// The whole body as a reader asking for `slice` bytes at a time gets it, up to the first empty read.
QByteArray readInSlices(QIODevice& device, qint64 slice)
{
    QByteArray body;
    for (;;) {
        const QByteArray piece = device.read(slice);
        // This overload of read returns an empty array both at the end and on an error, so a
        // failed read shows up only as a body that is too short in the caller's comparison.
        if (piece.isEmpty())
            return body;
        EXPECT_LE(piece.size(), slice);
        body += piece;
    }
}

// The XML comes from the upload itself, so this checks the framing around it and not the entry's
// own text. The body ends right after the last two dashes, without the line feed that the Facebook
// form has.
QByteArray youTubeBody(const YouTubeMediaUpload& upload, const QByteArray& movie)
{
    const QByteArray b = upload.boundary().toLatin1();
    return "--" + b + "\nContent-Type: application/atom+xml; charset=UTF-8\n\n" + upload.buildAPIXMLRequest().toUtf8()
        + "--" + b + "\nContent-Type: " + upload.contentType().toUtf8() + "\nContent-Transfer-Encoding: binary\n\n"
        + movie + "\n--" + b + "--";
}

// The name goes in twice as given, so a caller must pass it already escaped. An empty description
// still gets its own part, with nothing between the blank line and the next boundary.
QByteArray facebookBody(const QByteArray& b, const QByteArray& name, const QByteArray& movie, const QByteArray& title,
                        const QByteArray& description, const QByteArray& token)
{
    return "--" + b + "\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" + name
        + "\"\nContent-Type: application/octet-stream\n\n" + movie + "\n--" + b
        + "\nContent-Disposition: form-data; name=\"title\"\n\n" + title + "\n--" + b
        + "\nContent-Disposition: form-data; name=\"description\"\n\n" + description + "\n--" + b
        + "\nContent-Disposition: form-data; name=\"access_token\"\n\n" + token + "\n--" + b + "--\n";
}

struct BodyCase {
    int movieSize;
    qint64 slice;
};

class UploadBodySlices : public ::testing::TestWithParam<BodyCase> {};

} // namespace

// Both bodies give the same bytes whatever the reader's slice, as many as size() says, the closing part
// included also after an empty movie; a rewind gives them again.
TEST_P(UploadBodySlices, DeliverTheWholeBodyInAnySlices)
{
    const BodyCase c = GetParam();
    TemporaryFolder folder;
    const QByteArray movie = movieBytes(c.movieSize);
    const QString path = folder.writeFile(QStringLiteral("Trip.mov"), movie);

    YouTubeMediaUpload youTube(path, QStringLiteral("schemas.test"));
    ASSERT_TRUE(youTube.open(QIODevice::ReadOnly));
    // The setters change the leading part, so they come before the first read, and the expected
    // body is built only after them.
    youTube.setTitle(QStringLiteral("Trip"));
    youTube.setCategory(QStringLiteral("Film"));
    const QByteArray expectedYouTube = youTubeBody(youTube, movie);
    EXPECT_EQ(youTube.size(), expectedYouTube.size());
    EXPECT_EQ(readInSlices(youTube, c.slice), expectedYouTube);
    EXPECT_EQ(youTube.read(16), QByteArray()) << "nothing after the closing part";
    ASSERT_TRUE(youTube.seek(0));
    EXPECT_EQ(youTube.readAll(), expectedYouTube) << "after a rewind";

    // The line feed in the title and the ampersand in the token are expected unchanged: form
    // values are sent as raw bytes, not URL-encoded.
    const FacebookUploadForm form =
        makeFacebookUploadForm(path, QStringLiteral("Title\nwith a line feed"), QString(), QStringLiteral("t0k&n"));
    FacebookUploadData facebook(path, form.leading, form.trailing);
    ASSERT_TRUE(facebook.open(QIODevice::ReadOnly));
    const QByteArray expectedFacebook =
        facebookBody(form.boundary, "Trip.mov", movie, "Title\nwith a line feed", "", "t0k&n");
    EXPECT_EQ(facebook.size(), expectedFacebook.size());
    EXPECT_EQ(readInSlices(facebook, c.slice), expectedFacebook);
}

// A slice of 1 stops at every join between the parts, 7 lands on them unevenly, and 16384 is less
// than the 20000-byte movie, so one read spans the leading part and movie bytes and a later one
// the movie's end and the trailing part. With an empty movie the two texts meet directly.
INSTANTIATE_TEST_SUITE_P(SlicesAndMovies, UploadBodySlices,
                         ::testing::Values(BodyCase{20000, 1}, BodyCase{20000, 7}, BodyCase{20000, 16384},
                                           BodyCase{0, 1}, BodyCase{0, 7}, BodyCase{0, 16384}));

TEST(YouTubeMediaUpload, ContentTypeFollowsTheSuffixInAnyLetterCase)
{
    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"Trip.mov", "video/quicktime"}, {"clip.Mp4", "video/mp4"},       {"clip.mpg", "video/unknown"},
        {"clip", "video/unknown"},       {"a.b.MKV", "video/x-matroska"}, {"x.3gp", "video/3gpp"},
    };
    // Nothing is opened here; the type comes from the name alone. Only the last suffix counts, so
    // a.b.MKV is Matroska, while an unlisted suffix or none gives video/unknown.
    for (const auto& c : cases)
        EXPECT_EQ(YouTubeMediaUpload(QLatin1String(c.name), QStringLiteral("schemas.test")).contentType(),
                  QLatin1String(c.type))
            << c.name;
}

TEST(YouTubeMediaUpload, AtomEntryHoldsTheFilledFieldsOnly)
{
    YouTubeMediaUpload upload(QStringLiteral("missing.mov"), QStringLiteral("schemas.test"));
    upload.setCategory(QStringLiteral("Film"));
    upload.setTitle(QStringLiteral("Trip <&>"));
    const QStringList lines = upload.buildAPIXMLRequest().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8) << upload.buildAPIXMLRequest().toStdString(); // seven lines and the final line feed
    EXPECT_EQ(lines[0], QStringLiteral("<?xml version=\"1.0\"?>"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("<entry ")));
    for (const char* declaration :
         {"xmlns=\"http://www.w3.org/2005/Atom\"", "xmlns:media=\"http://search.yahoo.com/mrss/\"",
          "xmlns:yt=\"http://schemas.test/schemas/2007\""})
        EXPECT_TRUE(lines[1].contains(QLatin1String(declaration))) << declaration;
    EXPECT_EQ(lines[2], QStringLiteral(" <media:group>"));
    // Only the less-than sign and the ampersand are escaped; a bare greater-than sign is allowed
    // in XML text.
    EXPECT_EQ(lines[3], QStringLiteral("  <media:title type=\"plain\">Trip &lt;&amp;></media:title>"));
    EXPECT_EQ(lines[4],
              QStringLiteral("  <media:category scheme=\"http://schemas.test/schemas/2007/categories.cat\">"
                             "Film</media:category>"));
    EXPECT_EQ(lines[5], QStringLiteral(" </media:group>"));
    EXPECT_EQ(lines[6], QStringLiteral("</entry>"));

    const qint64 sizeBefore = upload.size();
    // An empty title falls back to Untitled, whereas an empty description or keyword list leaves
    // its line out, as the seven lines above show.
    upload.setTitle(QString());
    upload.setDescription(QStringLiteral("About"));
    upload.setKeywords({QStringLiteral("a"), QStringLiteral("b")});
    const QString entry = upload.buildAPIXMLRequest();
    EXPECT_TRUE(entry.contains(QStringLiteral("<media:title type=\"plain\">Untitled</media:title>")));
    EXPECT_TRUE(entry.contains(QStringLiteral("<media:description type=\"plain\">About</media:description>")));
    EXPECT_TRUE(entry.contains(QStringLiteral("<media:keywords>a,b</media:keywords>")));
    // The title text shrinks from 15 escaped characters to 8, but the description and keyword
    // lines add far more, so the sizes cannot happen to match.
    EXPECT_NE(upload.size(), sizeBefore) << "the setters rebuild the leading part";
}

TEST(UploadBoundary, IsRandomAndFoundInNoText)
{
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    const FacebookUploadForm first = makeFacebookUploadForm(QStringLiteral("/m/a.mov"), QStringLiteral("t"),
                                                            QStringLiteral("d"), QStringLiteral("k"));
    const FacebookUploadForm second = makeFacebookUploadForm(QStringLiteral("/m/a.mov"), QStringLiteral("t"),
                                                             QStringLiteral("d"), QStringLiteral("k"));
    EXPECT_TRUE(hex.match(QString::fromLatin1(first.boundary)).hasMatch()) << first.boundary.constData();
    // Both forms have the same input, so a boundary derived from the input alone would fail here.
    EXPECT_NE(first.boundary, second.boundary);
    const YouTubeMediaUpload upload(QStringLiteral("a.mov"), QStringLiteral("schemas.test"));
    EXPECT_TRUE(hex.match(upload.boundary()).hasMatch());
}

// The movie part names the file, never its folder; a quote or line break in the name cannot end the header.
TEST(FacebookUploadForm, NamesTheMovieByItsEscapedFileName)
{
    const FacebookUploadForm form =
        makeFacebookUploadForm(QStringLiteral("/home/someone/Movies/My \"best\"\r\ncut.mov"), QStringLiteral("T"),
                               QStringLiteral("D"), QStringLiteral("K"));
    EXPECT_FALSE(form.leading.contains(QStringLiteral("/home/someone")));
    EXPECT_TRUE(form.leading.contains(
        QStringLiteral("form-data; name=\"My %22best%22%0D%0Acut.mov\"; filename=\"My %22best%22%0D%0Acut.mov\"\n")));
    // One line feed ends the boundary line, one the disposition, one the content type, and one
    // makes the blank line; a raw one from the file name would be a fifth.
    EXPECT_EQ(form.leading.count(QLatin1Char('\n')), 4);
}

// A movie that shrinks after `open` fails the read instead of sending fewer bytes than announced; a missing
// movie cannot be opened.
TEST(StreamedUploadBody, FailsOnAShortFileAndOnAMissingOne)
{
    TemporaryFolder folder;
    const QString path = folder.writeFile(QStringLiteral("clip.mov"), movieBytes(5000));
    YouTubeMediaUpload upload(path, QStringLiteral("schemas.test"));
    ASSERT_TRUE(upload.open(QIODevice::ReadOnly));
    // Taken while the file still has 5000 bytes, so it counts 4000 more than can be read after the
    // resize.
    const qint64 announced = upload.size();
    ASSERT_TRUE(QFile::resize(path, 1000));
    QByteArray buffer(static_cast<int>(announced), '\0');
    // Asks for the whole body in one read, through the overload that returns -1 on failure and so
    // tells an error from the end.
    EXPECT_EQ(upload.read(buffer.data(), announced), -1);
    EXPECT_FALSE(upload.errorString().isEmpty());
    EXPECT_FALSE(upload.open(QIODevice::ReadOnly)) << "a second open";

    FacebookUploadData missing(folder.filePath(QStringLiteral("gone.mov")), QStringLiteral("L"), QStringLiteral("T"));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    // One byte each for L and T; the missing movie counts as zero bytes.
    EXPECT_EQ(missing.size(), 2);
}
