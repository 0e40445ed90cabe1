// Label Photos: the text each selected slide's label shows (the pair precedences, the separator, prefix and
// suffix, blank slides), the two new title tracks the labels alternate on, the link that keeps a label on
// its slide's span, one undo step for a whole run, a label that lies inside the frame whatever its length,
// and a cancelled dialog changing nothing. Dates and times are read in the United States form.
#include "DocumentSupport.h"
#include "DocumentWindowCommandSupport.h"
#include "Inspector/LocaleChild.h"

#include "Kinemora/Dialogs/TitleTemplateDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/String.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

namespace MF = Orbel::MotionFramework;
using namespace Kinemora::Testing;

// 15 June 2026, 14:05:09 local time: "6/15/26", "Monday, June 15, 2026", "2:05 PM".
const QDateTime Taken(QDate(2026, 6, 15), QTime(14, 5, 9));

// Four overlapping slides stand on one photo track: photos A, B and C, backed by files in a
// temporary folder, and the blank slide S. A test picks slides by letter with select(), runs the
// whole command through its dialog with label(), and reads the outcome as one string from labels()
// or compares the document's text before and after.
class LabelPhotosCommands : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            // The files stay empty, because the labels need no more of them than a name and a
            // modification time. With no picture data to give a date, the expected "6/15/26" and
            // "2:05 PM" come from the file time set here.
            const QString path = folder.filePath(QString("IMG_%1.JPG").arg(name));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // QFile sets a file time only while the file is open, so this comes before close().
            ASSERT_TRUE(file.setFileTime(Taken, QFileDevice::FileModificationTime));
            file.close();
            // One key frame held for 4 s gives each photo its length, and each slide begins a
            // second before the last one ends. That is how B comes to span 3 to 7 s, the figures
            // the span test checks.
            fixture.adopt(name,
                          motionPathOfPhotoFile(path, Orbel::geometry::Size(1600, 900), {keyFrame(true, 4, 0)},
                                                PhotoTrackFixture::AspectRatio));
        }
        // A from 0 to 4 s, B from 3 to 7 s, C from 6 to 10 s, the blank slide S from 9 to 11 s.
        track = addPhotoTrack("(A 1 B 1 C 1 _S2)");
    }

    // Each character names one slide, so "ASB" selects A, S and B in that order. A slide is
    // selected through its clip's first segment.
    void select(const std::string& names)
    {
        std::vector<std::shared_ptr<MF::Segment>> segments;
        for (const char letter : names)
            segments.push_back(fixture[std::string(1, letter)]->firstSegment());
        shown().setSelectedSegments(segments);
    }

    // Runs the command with the boxes of the keys checked; false cancels the dialog.
    void label(const QStringList& keys, int separator = 0, const QString& prefix = {}, const QString& suffix = {},
               bool ok = true)
    {
        // The command returns with its dialog still open, so the dialog can be found as a child of
        // the window and filled in before it is accepted or rejected.
        window->labelPhotos();
        auto* dialog = window->findChild<TitleTemplateDialog*>();
        ASSERT_TRUE(dialog);
        // The position in this list is the index into optionBoxes(), so the two orders have to
        // agree; a key that is not listed here would be ignored without a word.
        const char* const order[] = {"filename", "title", "short_date", "long_date", "short_time", "long_time"};
        // Every box is set either way, so whatever the dialog opens with cannot leak into a case.
        for (std::size_t i = 0; i < 6; ++i)
            dialog->optionBoxes()[i]->setChecked(keys.contains(order[i]));
        // Index 0 joins the parts with a space and index 1 with a line break, as the expected
        // labels show.
        dialog->separatorMenu()->setCurrentIndex(separator);
        dialog->prefixField()->setText(prefix);
        dialog->suffixField()->setText(suffix);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
        // The dialog goes on the next pass of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A dialog left behind would be the one findChild() returns on the next run, and that run
        // would then fill in the wrong one.
        EXPECT_FALSE(window->findChild<TitleTemplateDialog*>());
    }

    // Every title track's labels: "<texts of track 1> | <texts of track 2>", line breaks as "/".
    std::string labels() const
    {
        // Each track adds at least "[]", so an empty text means that there is no object track at
        // all, which is what the case without any label expects.
        std::string text;
        for (const auto& objects : model->allObjectTracks()) {
            text += text.empty() ? "" : " | ";
            std::string track_text;
            for (const auto& clip : objects->objectClips()) {
                const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clip);
                if (!title)
                    continue;
                // toPlainText() gives line breaks as '\n', which become "/" so that a label of
                // several lines fits in a one-line expectation.
                QString plain = Orbel::Graphics::getQTextDocument(title->title())->toPlainText();
                track_text += (track_text.empty() ? "" : ", ") + plain.replace('\n', '/').toStdString();
            }
            text += "[" + track_text + "]";
        }
        return text;
    }

    // The folder and its files are removed when the fixture goes, so they outlast every labelling
    // run of a test.
    QTemporaryDir folder;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

// This is a macro and not a function because its return has to leave the test body. The body goes
// on only when runsInLocale() says so and the system locale really is en_US. As the result starts
// as a success, a test that leaves here fails only if runsInLocale() has stored a failure in it.
#define IN_UNITED_STATES_LOCALE()                                                                                      \
    do {                                                                                                               \
        ::testing::AssertionResult passed = ::testing::AssertionSuccess();                                             \
        if (!runsInLocale('.', "en_US.UTF-8", &passed) || QLocale::system().name() != "en_US") {                       \
            EXPECT_TRUE(passed);                                                                                       \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

// All cases run on the same document, and each is undone before the next, so the expected tracks
// never include labels of an earlier case.
TEST_F(LabelPhotosCommands, EachSlideGetsTheItemsChosenOnTwoNewTracksInTurn)
{
    IN_UNITED_STATES_LOCALE();
    struct Case {
        const char* what;
        const char* slides;
        QStringList keys;
        int separator;
        const char* prefix;
        const char* suffix;
        const char* labels;
    };
    // Neighbouring slides overlap by a second, so their labels cannot share a track: A goes on the
    // first, B on the second, and C, starting at 6 s when A has ended at 4 s, on the first again.
    // With all six keys chosen, one item of each pair remains: file name, short date, short time.
    // For S the empty file name still gets its separators, so "<", "" and ">" joined by spaces
    // give two spaces in "<  >". Without prefix and suffix its label is empty, and B, not S, takes
    // the second track.
    const Case cases[] = {
        {"file name and short date: the first and third label together",
         "ABC",
         {"filename", "short_date"},
         0,
         "",
         "",
         "[IMG_A.JPG 6/15/26, IMG_C.JPG 6/15/26] | [IMG_B.JPG 6/15/26]"},
        {"the file name wins over the title, short forms over long ones",
         "A",
         {"filename", "title", "short_date", "long_date", "short_time", "long_time"},
         0,
         "",
         "",
         "[IMG_A.JPG 6/15/26 2:05 PM]"},
        {"the title (the base name), the long date",
         "B",
         {"title", "long_date"},
         0,
         "",
         "",
         "[IMG_B Monday, June 15, 2026]"},
        {"a line break between the parts", "A", {"title", "short_time"}, 1, "On", "!", "[On/IMG_A/2:05 PM/!]"},
        {"prefix and suffix alone: the same label for every slide", "AB", {}, 0, "Day", "one", "[Day one] | [Day one]"},
        {"a blank slide's file name is empty but keeps its place", "S", {"filename"}, 0, "<", ">", "[<  >]"},
        {"empty labels add nothing and do not advance the turn",
         "ASB",
         {"filename"},
         0,
         "",
         "",
         "[IMG_A.JPG] | [IMG_B.JPG]"},
        {"nothing at all: no track", "ABC", {}, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text is taken before the run and compared after the undo. The last case makes no
        // label and so calls no undo; there the text has to match as it is.
        const QByteArray before = documentText(model);
        select(c.slides);
        const auto selected = shownDescription();
        label(c.keys, c.separator, c.prefix, c.suffix);
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(shownDescription(), selected);
        // One undo step takes every label and both tracks away.
        if (*c.labels)
            window->undo();
        EXPECT_EQ(documentText(model), before);
    }
}

// A label carries the choices it was made from as clip attributes: the keys as one space-separated
// string, the separator as its menu index, and prefix and suffix untrimmed, spaces included. The
// link to the slide is the slide's uuid under the sync timing attribute.
TEST_F(LabelPhotosCommands, ALabelKeepsTheRecipeAndItsSlidesSpan)
{
    IN_UNITED_STATES_LOCALE();
    select("B");
    label({"filename", "long_time"}, 1, " x ", "");
    ASSERT_EQ(model->allObjectTracks().size(), 1u);
    const auto clips = model->allObjectTracks().front()->objectClips();
    ASSERT_EQ(clips.size(), 1u);
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clips.front());
    ASSERT_TRUE(title);
    // The attribute comes back as a boost::any, and any_cast throws if it holds something other
    // than a String, so a missing or mistyped attribute fails the test.
    const auto text = [&title](const wchar_t* key) {
        return boost::any_cast<Orbel::Foundation::String>(title->valueForClipAttribute(key, boost::any())).wstring();
    };
    EXPECT_EQ(text(L"titleTemplateOptions"), L"filename long_time");
    EXPECT_EQ(boost::any_cast<int>(title->valueForClipAttribute(L"titleTemplateSeparatorEnum", boost::any())), 1);
    EXPECT_EQ(text(L"titleTemplatePrefix"), L" x ");
    EXPECT_EQ(text(L"titleTemplateSuffix"), L"");
    EXPECT_EQ(text(DocumentModel::SyncTimingClipAttribute), fixture["B"]->uuid().toString().wstring());
    // The whole text is selected, from the first character to the last.
    EXPECT_EQ(title->selectedRange().location, 0u);
    EXPECT_EQ(title->selectedRange().length, title->title().length());
    EXPECT_FLOAT_EQ(title->fadeInTime().seconds(), 0.5f);
    EXPECT_FLOAT_EQ(title->objectClipStartTime().seconds(), 3);
    EXPECT_FLOAT_EQ(title->objectClipEndTime().seconds(), 7);

    // Stretching the slide takes its label along.
    const auto photo = std::dynamic_pointer_cast<MF::NewMotionPath>(fixture["B"]);
    // The only hold grows from 4 to 6 s, so B ends at 3 + 6 = 9 s. The label is read through the
    // same title pointer as before, which shows that the existing clip is moved and not replaced.
    model->inUndoGroup([&] { track->setHoldDurationForMotionPath(photo, photo->keyFrames().front(), 6); });
    EXPECT_FLOAT_EQ(title->objectClipStartTime().seconds(), 3);
    EXPECT_FLOAT_EQ(title->objectClipEndTime().seconds(), 9);

    // A second run labels it again on a further track; the first stays.
    label({"filename"});
    // The long time is worked out from the locale because its wording can differ between systems.
    // The empty suffix adds no part, so no "/" follows the time. B needs no new select(), since
    // the first run left the selection alone.
    EXPECT_EQ(labels(),
              "[ x /IMG_B.JPG/" + QLocale::system().toString(Taken.time(), QLocale::LongFormat).toStdString()
                  + "] | [IMG_B.JPG]");
}

TEST_F(LabelPhotosCommands, ALabelLiesInsideTheFrameWhateverItsLength)
{
    struct Case {
        const char* what;
        float aspectRatio;
        const char* prefix;
        bool atTheUsualPlace;
    };
    // A false last field only means that the position is not checked; such a label still has to
    // lie within the frame.
    const Case cases[] = {
        {"a short label, 16:9", 16.0f / 9, "", true},
        {"a short label, 4:3", 4.0f / 3, "", true},
        {"a label longer than the usual place leaves", 16.0f / 9, "Along the harbour wall at first light,", false},
        {"a label longer than the frame is wide", 4.0f / 3,
         "Along the harbour wall at first light, before the boats went out to the islands,", false},
    };
    const float aspectRatio = model->motionModel()->aspectRatio();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shape is set before the label is made, so that the label is placed for this movie
        // and not for the fixture's own ratio, which is put back after the loop.
        model->motionModel()->setAspectRatio(c.aspectRatio);
        select("A");
        label({"filename"}, 0, c.prefix);
        ASSERT_EQ(model->allObjectTracks().size(), 1u);
        const auto clips = model->allObjectTracks().front()->objectClips();
        ASSERT_EQ(clips.size(), 1u);
        const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clips.front());
        ASSERT_TRUE(title);
        // The same clip is measured at a small and a large size, because a label that fits at one
        // height must also fit when the movie is drawn at another.
        for (const float height : {240.0f, 1080.0f}) {
            const Orbel::geometry::Rectangle movie(0, 0, height * c.aspectRatio, height);
            const Orbel::geometry::Rectangle box = title->calculateFrameForDestinationRect(movie);
            SCOPED_TRACE(testing::Message() << "movie height " << height << ", box " << box.origin.x() << ", "
                                            << box.origin.y() << ", " << box.size.width << " x " << box.size.height);
            // The tolerance grows with the movie, 0.24 at a height of 240 and 1.08 at 1080, and
            // leaves room for rounding.
            const float slack = movie.size.height / 1000;
            EXPECT_GE(box.origin.x(), -slack);
            EXPECT_GE(box.origin.y(), -slack);
            EXPECT_LE(box.origin.x() + box.size.width, movie.size.width + slack);
            EXPECT_LE(box.origin.y() + box.size.height, movie.size.height + slack);
            if (c.atTheUsualPlace) {
                // The usual place is a tenth in from the left and the top: 192 and 108 in a movie
                // of 1920 x 1080.
                EXPECT_NEAR(box.origin.x(), movie.size.width / 10, slack);
                EXPECT_NEAR(box.origin.y(), movie.size.height / 10, slack);
            }
        }
        // The next case asserts that there is exactly one object track, so this label's track has
        // to be gone first.
        window->undo();
        ASSERT_TRUE(model->allObjectTracks().empty());
    }
    model->motionModel()->setAspectRatio(aspectRatio);
}

// The same input would label three slides if the dialog were accepted, so an unchanged document is
// the effect of the cancel and not of an empty recipe. No date is shown, so the test needs no
// particular locale.
TEST_F(LabelPhotosCommands, ACancelledDialogChangesNothing)
{
    select("ABC");
    const QByteArray before = documentText(model);
    label({"filename"}, 0, {}, {}, false);
    EXPECT_EQ(documentText(model), before);
    EXPECT_TRUE(model->allObjectTracks().empty());
}

} // namespace
