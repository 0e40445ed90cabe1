// The top level of a document file: what a new document writes, a document with every kind of track read
// back and written again to the same text, the stored width recomputed from the movie, damaged numbers
// replaced by the preferences, and roots that lack a child or repeat one refused before anything changes.
#include <QRegularExpression>

#include "DocumentSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/UnarchiverNode.h"
#include "PhotoTrackSupport.h"
#include "Platform/Media/AudioFile.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"
#include "TitleClipTestSupport.h"

using Kinemora::Testing::documentText;
using Kinemora::Testing::newDocument;
using Kinemora::Testing::PhotoTrackFixture;
using Kinemora::Testing::readDocument;
using Orbel::Foundation::Properties;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::MediaTime;

namespace {

// The text with the movie's own children left out.
QString withoutMovie(const QByteArray& text)
{
    QString result = QString::fromUtf8(text);
    // The closing tag must follow a line break and exactly four spaces, the indentation of the
    // root's children. The lazy match therefore runs past any model element nested deeper and
    // stops at the movie's own end.
    result.replace(QRegularExpression(R"((<model type="motion-model">)[\s\S]*?\n    (</model>))"), "\\1...\\2");
    return result;
}

class DocumentFileTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    // Photos on the first track, a sound on the second, a title on the third.
    std::shared_ptr<DocumentModel> documentWithEveryKindOfTrack()
    {
        const auto model = newDocument();
        model->insertTrack(fixture.track("(A4 1 B3) 1 (C4)"), Rectangle(0, 0, 1, 1), 0, nullptr);
        // 882 samples in two channels are 441 frames, a hundredth of a second at 44100 Hz, which
        // keeps the embedded sound small.
        const auto wav = Kinemora::Platform::wavFileBytes(std::vector<std::int16_t>(2 * 441, 800), 44100, 2);
        model->addAudioTrack()->compositedClip()->addClip(
            std::make_shared<Orbel::MotionFramework::NewAudioClip>(Orbel::Foundation::String(L"beep"),
                                                                   Orbel::Foundation::Data(wav),
                                                                   Orbel::Foundation::String(L"audio/wav")),
            Rectangle(0, 0, 1, 1), MediaTime(2));
        model->addObjectTrack()->compositedClip()->addClip(
            std::make_shared<Orbel::MotionFramework::NewTitleClip>(TitleTest::titleText(),
                                                                   Orbel::geometry::Point(0.5f, 0.5f), MediaTime(3),
                                                                   MediaTime(0.5f), MediaTime(0.5f)),
            Rectangle(0, 0, 1, 1), MediaTime(1));
        return model;
    }

    PhotoTrackFixture fixture;
};

// Compares the whole text, so the order of the children, their indentation and the version numbers
// are all fixed by it. A change to any of them is a change of the file format.
TEST_F(DocumentFileTest, ANewDocumentWritesTheTopLevelInItsOrder)
{
    const auto model = newDocument();
    Properties settings;
    // One pair is set so that the export settings are written with content, showing how a key and
    // its typed value look.
    settings.setPropertyForKey(3, L"quality");
    model->setRenderSettings(settings);
    EXPECT_EQ(withoutMovie(documentText(model)).toStdString(),
              "<kinemora current-version=\"510\" read-version=\"450\" write-version=\"510\">\n"
              "    <model type=\"motion-model\">...</model>\n"
              "    <movie-size type=\"size\">\n"
              "        <width type=\"float\">1280</width>\n"
              "        <height type=\"float\">720</height>\n"
              "    </movie-size>\n"
              "    <frame-rate type=\"float\">29.97</frame-rate>\n"
              "    <export-settings type=\"properties\">\n"
              "        <key-value-pair>\n"
              "            <key>quality</key>\n"
              "            <value type=\"int\">3</value>\n"
              "        </key-value-pair>\n"
              "    </export-settings>\n"
              "</kinemora>\n");

    // The rate as written is what reads back.
    EXPECT_EQ(readDocument(documentText(model))->frameRate(), 29.97f);
}

// The accessors are checked first, to tell which track or value went wrong; the comparison of the
// two texts at the end then covers everything else that is written.
TEST_F(DocumentFileTest, ADocumentWithEveryKindOfTrackReadsBackToTheSameText)
{
    const auto written = documentWithEveryKindOfTrack();
    const QByteArray text = documentText(written);
    const auto read = readDocument(text);

    const auto tracks = read->allTracks();
    // The tracks are indexed below, so a wrong count has to end the test.
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_TRUE(tracks[0]->isPhotoTrack());
    EXPECT_TRUE(tracks[1]->isAudioTrack());
    EXPECT_TRUE(tracks[2]->isObjectTrack());
    EXPECT_EQ(read->allPhotoTracks().front()->sequenceClipCount(), 3u);
    // The aspect ratio is stored with six digits, so the width read back is near, and written the same.
    EXPECT_NEAR(read->movieSize().width, 1280, 0.01);
    EXPECT_EQ(read->movieSize().height, 720);
    EXPECT_EQ(read->exportSettings().size(), written->exportSettings().size());
    EXPECT_EQ(QString::fromUtf8(documentText(read)).toStdString(), QString::fromUtf8(text).toStdString());
}

// Edits may start a title, a graphic or a sound before the movie: the start reads back as it was written,
// and the clip keeps its length.
TEST_F(DocumentFileTest, StartsBeforeTheMovieReadBackAsWritten)
{
    const auto written = documentWithEveryKindOfTrack();
    const auto title = written->allObjectTracks().front()->objectClips().front();
    const auto graphic = std::make_shared<Orbel::MotionFramework::NewShapeClip>();
    // Added after the title on the same track, so it comes back as the second object clip.
    written->allObjectTracks().front()->compositedClip()->addClip(graphic, Rectangle(0, 0, 1, 1), MediaTime(1));
    // Starting at 1 and ending at 4, the graphic is 3 long. Its start moves to -0.5 below, which
    // must put the end at 2.5.
    graphic->setObjectClipEndTime(MediaTime(4));
    const auto sound = written->allAudioTracks().front()->audioClips().front();
    title->setObjectClipStartTime(MediaTime(-2));
    graphic->setObjectClipStartTime(MediaTime(-0.5f));
    sound->setAudioClipStartTime(MediaTime(-2));
    // Confirms before writing that setting the start moves the clip rather than stretching it: the
    // title ran from 1 to 4, so a start of -2 gives an end of 1.
    ASSERT_EQ(title->objectClipEndTime(), MediaTime(1));

    const QByteArray text = documentText(written);
    const auto read = readDocument(text);
    const auto objects = read->allObjectTracks().front()->objectClips();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->objectClipStartTime(), MediaTime(-2));
    EXPECT_EQ(objects[0]->objectClipEndTime(), MediaTime(1));
    EXPECT_EQ(objects[1]->objectClipStartTime(), MediaTime(-0.5f));
    EXPECT_EQ(objects[1]->objectClipEndTime(), MediaTime(2.5f));
    EXPECT_EQ(read->allAudioTracks().front()->audioClips().front()->audioClipStartTime(), MediaTime(-2));
    EXPECT_EQ(QString::fromUtf8(documentText(read)).toStdString(), QString::fromUtf8(text).toStdString());
}

// Each case edits the text of a valid document and reads it back. The preferences serve twice: the
// new document takes its size and rate from them, and they replace numbers that can't be used.
TEST_F(DocumentFileTest, TheStoredWidthIsRecomputedAndDamagedNumbersTakeThePreferences)
{
    // Must come before newDocument(), and differs from the 1280 by 720 and 29.97 of the other
    // tests, so a fallback to those values would show.
    Preferences::instance()->setMovieSize(Size(1024, 576));
    Preferences::instance()->setFrameRate(25);
    const QByteArray text = documentText(newDocument());
    const QByteArray size = "<width type=\"float\">1024</width>\n        <height type=\"float\">576</height>";
    const QByteArray rate = "<frame-rate type=\"float\">25</frame-rate>";
    // QByteArray::replace does nothing when the text isn't found. Without this check a change in
    // the layout would leave the document unedited and the cases would test nothing.
    ASSERT_TRUE(text.contains(size) && text.contains(rate));

    struct Case {
        const char* width;
        const char* height;
        const char* rate;
        Size expectedSize;
        float expectedRate;
    };
    // The stored width is never used: 640 by 480 becomes 480 times 16/9, or 853.33. The other rows
    // pair an unusable height with an unusable rate, covering not-a-number, infinity, zero and
    // negative values. Each falls back to 576 and 25, and the width of 1 gives way to 1024.
    for (const auto& test : {
             Case{"640", "480", "30", Size(853.3333f, 480), 30},
             Case{"1", "nan", "nan", Size(1024, 576), 25},
             Case{"1", "0", "inf", Size(1024, 576), 25},
             Case{"1", "-480", "0", Size(1024, 576), 25},
             Case{"1", "inf", "-12", Size(1024, 576), 25},
         }) {
        SCOPED_TRACE(std::string(test.height) + " " + test.rate);
        QByteArray edited = text;
        edited.replace(size,
                       QByteArray("<width type=\"float\">") + test.width + "</width><height type=\"float\">"
                           + test.height + "</height>");
        edited.replace(rate, QByteArray("<frame-rate type=\"float\">") + test.rate + "</frame-rate>");
        const auto read = readDocument(edited);
        // The movie's ratio reads back as 1.77778.
        EXPECT_NEAR(read->movieSize().width, test.expectedSize.width, 0.01);
        EXPECT_EQ(read->movieSize().height, test.expectedSize.height);
        EXPECT_EQ(read->frameRate(), test.expectedRate);
    }
}

// Each of the four children must occur exactly once. The document being read has three tracks, so
// anything taken over before the failure would show in the new model.
TEST_F(DocumentFileTest, ARootWithoutOrWithARepeatedChildFailsBeforeAnythingChanges)
{
    const QByteArray text = documentText(documentWithEveryKindOfTrack());
    for (const wchar_t* name : {L"model", L"movie-size", L"frame-rate", L"export-settings"}) {
        const QString element = QString::fromWCharArray(name);
        SCOPED_TRACE(element.toStdString());
        // The child's whole element with the line break before it.
        const QRegularExpression pattern(QString(R"(\n    <%1 [^>]*(/>|>[\s\S]*?</%1>))").arg(element));
        const auto match = pattern.match(QString::fromUtf8(text));
        ASSERT_TRUE(match.hasMatch());
        QString missing = QString::fromUtf8(text);
        // Both edits start from a fresh copy of the text, so the offsets of the match stay valid
        // for each of them.
        missing.remove(match.capturedStart(), match.capturedLength());
        QString repeated = QString::fromUtf8(text);
        // Puts the copy directly behind the original. The captured text begins with its line
        // break, so the repeated child gets its own line.
        repeated.insert(match.capturedEnd(), match.captured());

        for (const QString& broken : {missing, repeated}) {
            const auto model = newDocument();
            // A rate that neither a new document nor the text has: it is still 12 afterwards only
            // if reading stopped before the frame rate was set.
            model->setFrameRate(12);
            // A repeated child fails with the same message as a missing one, so looking up a child
            // that occurs twice counts as not finding it.
            EXPECT_EQ(Kinemora::Testing::failedCheck(
                          [&] { model->unarchive(Kinemora::Testing::parseRoot(broken.toUtf8())); }),
                      "ASSERT FAILED found != NULL");
            EXPECT_TRUE(model->isEmpty());
            EXPECT_EQ(model->frameRate(), 12.0f);
            EXPECT_EQ(model->movieSize(), Size(1280, 720));
        }
    }
}

} // namespace
