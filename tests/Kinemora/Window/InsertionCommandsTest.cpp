// Add Title, Add Graphic and Add Marker: where the new title or graphic starts and how long it lasts (the
// play time on the preview, the selection's span, one slide's own time), what it is made of, which track
// takes it, the graphic sheet, and the markers put on the slide and audio clip under the play time; each
// command is one undo step that also gives the selection back.
#include "PlaybackWindowSupport.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace {

namespace MF = Orbel::MotionFramework;

// The helpers read times, links and counts back from the document itself, so a test judges what a
// command left there and not what it reported. The window, the model, the track and its two slides
// come from the base fixture.
class InsertionCommands : public Kinemora::Testing::PlaybackWindowTest {
protected:
    float startOf(const std::shared_ptr<MF::NewMotionPath>& slide) const
    {
        return track->startTimeForSequenceClip(slide);
    }
    // The time comes from the clip's container, so the clip must be in a track: after an undo has
    // taken it out, clipContainer() is null and this must not be called.
    float clipStart(const std::shared_ptr<MF::NewClip>& clip) const
    {
        return clip->clipContainer()->startTimeForClip(clip).seconds();
    }
    std::shared_ptr<MF::NewObjectClip> onlySelectedObjectClip() { return shown().singleSelectedObjectClip(); }
    // Summed over all the object tracks, so the count holds whichever track took the clip, and it
    // drops back when an undo removes it.
    std::size_t objectClipCount() const
    {
        std::size_t count = 0;
        for (const auto& objects : model->allObjectTracks())
            count += objects->objectClips().size();
        return count;
    }
    // The same kind, anchor and items, in any order.
    static bool sameSelection(SelectionDescription a, SelectionDescription b)
    {
        // Both descriptions are copies, so sorting here leaves the caller's untouched. Without the
        // sort, equal selections listed in another order would compare as different.
        std::sort(a.indexes.begin(), a.indexes.end());
        std::sort(b.indexes.begin(), b.indexes.end());
        return a == b;
    }
    // Tests for the presence of the attribute alone; linkOf reads what it holds.
    bool linked(const std::shared_ptr<MF::NewClip>& clip) const
    {
        return clip->containsValueForClipAttribute(DocumentModel::SyncTimingClipAttribute);
    }
    // Ask for the link when there should be one: any_cast throws boost::bad_any_cast if the value
    // is empty or holds another type, which fails the test instead of giving a false match.
    std::wstring linkOf(const std::shared_ptr<MF::NewClip>& clip) const
    {
        return boost::any_cast<Orbel::Foundation::String>(
                   clip->valueForClipAttribute(DocumentModel::SyncTimingClipAttribute, boost::any()))
            .wstring();
    }
};

// Each row sets up a view and a selection, adds a title and undoes it again, so the rows start
// from the same document. A title follows the play time when nothing is selected, the whole span
// when several slides are, and the slide itself when one is; that last kind also stores a link to
// its slide.
TEST_F(InsertionCommands, ATitleStartsAndLastsAsTheViewAndTheSelectionSay)
{
    struct Case {
        const char* what;
        int viewTab;
        // 0 nothing, 1 key frames of both slides, 2 a key frame of the first slide.
        int selected;
        bool playing;
    };
    const Case cases[] = {
        {"no slide on the preview: the play time and 7.5 s, playback stopped", 2, 0, true},
        {"several slides on a photo view: their span, and the preview shown", 0, 1, false},
        {"one slide: its start and length, whatever the view", 1, 2, false},
        {"one slide on the preview too", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the play time shows the preview.
        window->setPlayTime(2.5f);
        // The tab has to be set after the play time; the other way round, every row would start on
        // the preview and the rows for the photo views would prove nothing.
        window->setViewTab(c.viewTab);
        shown().removeAllSelections();
        if (c.selected == 1) {
            shown().setSingleSelectedKeyFrame(first->keyFrames()[1]);
            // Extends the selection from the first slide to the second, so that it has a span over
            // both slides.
            shown().adjustSelectionUsingKeyFrame(second->keyFrames()[1], true, false);
        } else if (c.selected == 2) {
            shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
        }
        // Read before the command runs, because the new title becomes the selection and the span
        // would then be the title's own.
        const float spanStart = shown().findSelectionStartTime().seconds();
        const float spanEnd = shown().findSelectionEndTime().seconds();
        if (c.playing) {
            window->playPreviewPressed();
            ASSERT_TRUE(window->isPlaying());
        }
        // Taken before the title replaces the selection, for the comparison after the undo.
        const auto before = shown().selectionDescription();
        window->addTitle();
        EXPECT_FALSE(window->isPlaying());
        // Tab 2 is expected in every row, so the rows that began on tab 0 or 1 also show that the
        // command switches the view.
        EXPECT_EQ(window->viewTab(), 2);
        const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(onlySelectedObjectClip());
        ASSERT_TRUE(title);
        // The play time is 2.5 in every row, but it decides the start in this one alone: the title
        // runs from 2.5 to 10 s.
        if (c.selected == 0) {
            EXPECT_FLOAT_EQ(clipStart(title), 2.5f);
            EXPECT_FLOAT_EQ(title->duration().seconds(), 7.5f);
            EXPECT_FALSE(linked(title));
        } else if (c.selected == 1) {
            // A span over two slides belongs to neither of them, so the title takes its times but
            // no link.
            EXPECT_FLOAT_EQ(clipStart(title), spanStart);
            EXPECT_FLOAT_EQ(title->duration().seconds(), spanEnd - spanStart);
            EXPECT_FALSE(linked(title));
        } else {
            // One selected key frame stands for its whole slide: the start and length are the
            // slide's, not the key frame's and not 2.5. The link holds the slide's uuid as text.
            EXPECT_FLOAT_EQ(clipStart(title), startOf(first));
            EXPECT_FLOAT_EQ(title->duration().seconds(), first->duration().seconds());
            EXPECT_EQ(linkOf(title), first->uuid().toString().wstring());
        }
        // One undo step takes it away and gives the selection back.
        window->undo();
        // The test still holds the clip, so it outlives the undo; having no container is what
        // shows that it left its track.
        EXPECT_EQ(title->clipContainer(), nullptr);
        // An emptied selection comes back as the photo's first segment, as after every change.
        if (c.selected != 0) {
            EXPECT_TRUE(sameSelection(shown().selectionDescription(), before));
        } else {
            EXPECT_FALSE(shown().singleSelectedObjectClip());
        }
    }
}

// Looks at the content of a new title: its text, character style, selected range, fades, shadow
// and place. The expected style and shadow are read from the preferences, so the test holds for
// whatever style is set there.
TEST_F(InsertionCommands, ATitleIsTheWordTitleInThePreferenceStyleAllSelected)
{
    window->setPlayTime(0);
    window->addTitle();
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(onlySelectedObjectClip());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->title().string().wstring(), L"title");
    // Its characters carry the style's colour and weight.
    const QTextCharFormat styled = Preferences::instance()->titleAttributes().textCharFormat();
    QTextCursor cursor(Orbel::Graphics::getQTextDocument(title->title()).get());
    // A cursor's charFormat() describes the character before it, so position 2 reads the "i", a
    // character inside the word.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().foreground().color().name().toStdString(),
              styled.foreground().color().name().toStdString());
    EXPECT_EQ(cursor.charFormat().fontWeight(), styled.fontWeight());
    // The range covers all five characters of "title", starting at 0.
    EXPECT_EQ(title->selectedRange().location, 0u);
    EXPECT_EQ(title->selectedRange().length, 5u);
    EXPECT_FLOAT_EQ(title->fadeInTime().seconds(), 0.5f);
    EXPECT_FLOAT_EQ(title->fadeOutTime().seconds(), 0.5f);
    EXPECT_FLOAT_EQ(title->aspectRatio(), model->motionModel()->aspectRatio());
    bool enabled = false;
    float angle = 0;
    float distance = 0;
    float blur = 0;
    Orbel::Graphics::Color colour;
    // Fills all five values by reference; the title must have copied each of them.
    Preferences::instance()->titleAttributes().titleShadowInfo(enabled, angle, distance, blur, colour);
    EXPECT_EQ(title->shadowEnabled(), enabled);
    EXPECT_FLOAT_EQ(title->shadowAngleRadians(), angle);
    EXPECT_FLOAT_EQ(title->shadowDistance(), distance);
    EXPECT_FLOAT_EQ(title->shadowBlur(), blur);
    EXPECT_TRUE(title->shadowColor() == colour);
    // The text's lower-left corner a tenth of the frame in.
    const auto centre = MF::NewTitleClip::locationBottomLeftToLocationCenter(Orbel::geometry::Point(0.1f, 0.1f),
                                                                             title->title(), title->aspectRatio());
    // A title's location is the centre of its box, so the expected corner is first converted with
    // the title's own text and shape; comparing with 0.1 directly would be wrong.
    EXPECT_FLOAT_EQ(title->location().x(), centre.x());
    EXPECT_FLOAT_EQ(title->location().y(), centre.y());
}

// The word "title" in another language.
class TranslatedTitle : public QTranslator {
public:
    explicit TranslatedTitle(QString text)
        : m_text(std::move(text))
    {
    }
    // The base class reports itself empty while no translation file is loaded, and this translator
    // gets its text from the constructor instead of a file.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        // Answers for one context and source text. The null string for anything else tells Qt that
        // there is no translation here, so the lookup goes on and other texts of the window stay
        // as they are.
        return qstrcmp(context, "DocumentWindow") == 0 && qstrcmp(source, "title") == 0 ? m_text : QString();
    }

private:
    QString m_text;
};

// The usual place is a lower-left corner a tenth of the frame in. A text too long or too tall for
// that place must be moved or made to fit, so those rows check the frame's edges alone. The
// title's box is worked out for three movie heights, since a place that fits at one size must fit
// at the others too.
TEST_F(InsertionCommands, ANewTitleLiesInsideTheFrameAtAnyMovieSize)
{
    struct Case {
        const char* what;
        float aspectRatio;
        const char* translation;
        // Of the default style's font; 0 keeps the preference's default style.
        int pointSize;
        bool atTheUsualPlace;
    };
    const Case cases[] = {
        {"the word in the default style, 16:9", 16.0f / 9, nullptr, 0, true},
        {"the word in the default style, 4:3", 4.0f / 3, nullptr, 0, true},
        {"a word longer than the usual place leaves", 16.0f / 9, "Titre de la diapositive principale", 0, false},
        {"a word longer than the frame is wide", 16.0f / 9,
         "Une phrase de titre bien plus longue que la largeur de toute l'image", 0, false},
        {"a default font taller than the frame", 4.0f / 3, nullptr, 160, false},
    };
    // The test changes the stored title style and the movie's shape, so both are kept here and put
    // back at the end for the tests that follow.
    QSettings settings;
    const QVariant storedStyle = settings.value(PreferenceKeys::TitleStyle);
    const float aspectRatio = model->motionModel()->aspectRatio();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->motionModel()->setAspectRatio(c.aspectRatio);
        TranslatedTitle translated(QString::fromUtf8(c.translation ? c.translation : ""));
        if (c.translation)
            QCoreApplication::installTranslator(&translated);
        // Changes the size alone and keeps the rest of the character format and the block format,
        // so that height is the one thing this row tests.
        if (c.pointSize) {
            QTextCharFormat font = Preferences::instance()->titleAttributes().textCharFormat();
            font.setFontPointSize(c.pointSize);
            Preferences::instance()->setTitleAttributes(
                MF::CharacterStyle(font, Preferences::instance()->titleAttributes().textBlockFormat()));
        }
        window->setPlayTime(0);
        window->addTitle();
        // Removed as soon as the title is made, so the steps after it run untranslated. For a row
        // that installed no translator the call does nothing.
        QCoreApplication::removeTranslator(&translated);
        // Drops the style a row may have set, so that its font size does not carry over to the
        // next row.
        settings.remove(PreferenceKeys::TitleStyle);
        const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(onlySelectedObjectClip());
        ASSERT_TRUE(title);
        // Shows that the translated text really reached the title; otherwise a long-word row could
        // pass with the short word.
        if (c.translation)
            EXPECT_EQ(title->title().string().wstring(), QString::fromUtf8(c.translation).toStdWString());
        // For 16:9 and a height of 360 the movie is 640 x 360, the usual corner is (64, 36) and
        // the slack is 0.36; at 1080 the corner is (192, 108) and the slack 1.08. Tying the slack
        // to the height keeps the check equally strict at each size.
        for (const float height : {360.0f, 180.0f, 1080.0f}) {
            const Orbel::geometry::Rectangle movie(0, 0, height * c.aspectRatio, height);
            const Orbel::geometry::Rectangle box = title->calculateFrameForDestinationRect(movie);
            SCOPED_TRACE(testing::Message() << "movie height " << height << ", box " << box.origin.x() << ", "
                                            << box.origin.y() << ", " << box.size.width << " x " << box.size.height);
            const float slack = movie.size.height / 1000;
            EXPECT_GE(box.origin.x(), -slack);
            EXPECT_GE(box.origin.y(), -slack);
            EXPECT_LE(box.origin.x() + box.size.width, movie.size.width + slack);
            EXPECT_LE(box.origin.y() + box.size.height, movie.size.height + slack);
            if (c.atTheUsualPlace) {
                EXPECT_NEAR(box.origin.x(), movie.size.width / 10, slack);
                EXPECT_NEAR(box.origin.y(), movie.size.height / 10, slack);
            }
        }
        // Takes the title away before the next row changes the movie's shape.
        window->undo();
    }
    model->motionModel()->setAspectRatio(aspectRatio);
    // An invalid value means that no style was stored at the start, and then the key stays
    // removed.
    if (storedStyle.isValid())
        settings.setValue(PreferenceKeys::TitleStyle, storedStyle);
}

// At 7.5 s each, the first title covers 0 to 7.5, so the one at 3 overlaps it and needs a second
// track. The one at 8 would overlap the second, which runs to 10.5, but it starts after the first
// has ended and so goes back to the first track.
TEST_F(InsertionCommands, TheFirstObjectTrackWithRoomTakesTheTitle)
{
    window->setPlayTime(0);
    window->addTitle();
    const auto first_title = onlySelectedObjectClip();
    window->setPlayTime(3);
    window->addTitle();
    const auto overlapping = onlySelectedObjectClip();
    window->setPlayTime(8);
    window->addTitle();
    const auto later = onlySelectedObjectClip();
    ASSERT_EQ(model->allObjectTracks().size(), 2u);
    EXPECT_NE(overlapping->clipContainer(), first_title->clipContainer());
    EXPECT_EQ(later->clipContainer(), first_title->clipContainer());
    EXPECT_EQ(objectClipCount(), 3u);
}

// The command has two halves: addGraphic() opens the sheet, and addGraphic(path) takes its answer.
// The test calls the second half itself, so no user has to choose a file.
TEST_F(InsertionCommands, TheGraphicSheetAddsTheChosenPictureOrNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Preferences::instance()->setGraphicsDirectory(folder.path());
    window->setPlayTime(1);
    // With nothing selected, the graphic takes its start from the play time, here 1, and the 7.5 s
    // length.
    shown().removeAllSelections();
    window->addGraphic();
    QFileDialog* sheet = window->importDialog();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->fileMode(), QFileDialog::ExistingFile);
    ASSERT_EQ(sheet->nameFilters().size(), 1);
    // Checks the start of the filter, one format in it and its end, which leaves the formats in
    // between free to differ.
    EXPECT_TRUE(sheet->nameFilters()[0].startsWith(QLatin1String("Graphic files (")));
    EXPECT_TRUE(sheet->nameFilters()[0].contains(QLatin1String("*.png")));
    EXPECT_TRUE(sheet->nameFilters()[0].endsWith(QLatin1String(" *.svg)")));
    EXPECT_EQ(QDir(sheet->directory()).absolutePath(), QDir(folder.path()).absolutePath());
    // Cancelled: nothing is added and the sheet goes.
    sheet->reject();
    window->addGraphic(QString());
    EXPECT_EQ(objectClipCount(), 0u);
    EXPECT_FALSE(window->importDialog());
    // A cancelled sheet must not leave an empty undo step behind.
    EXPECT_FALSE(model->canUndo());

    // A folder other than the one the sheet opened in, so that the change of the graphics folder
    // preference can be seen below.
    const QString other = folder.path() + QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkpath(other));
    // No file is written at this path: the clip is made from the path alone.
    const QString path = other + QStringLiteral("/mark.svg");
    window->addGraphic();
    window->addGraphic(path);
    const auto graphic = std::dynamic_pointer_cast<MF::GraphicClip>(onlySelectedObjectClip());
    ASSERT_TRUE(graphic);
    EXPECT_EQ(Orbel::Foundation::getQString(graphic->URL().localFile()), path);
    // The middle of the frame, in fractions of its width and height.
    EXPECT_FLOAT_EQ(graphic->location().x(), 0.5f);
    EXPECT_FLOAT_EQ(graphic->location().y(), 0.5f);
    EXPECT_FLOAT_EQ(graphic->scale(), 1);
    EXPECT_FLOAT_EQ(clipStart(graphic), 1);
    EXPECT_FLOAT_EQ(graphic->duration().seconds(), 7.5f);
    EXPECT_FLOAT_EQ(graphic->fadeInTime().seconds(), 0.5f);
    EXPECT_FLOAT_EQ(graphic->fadeOutTime().seconds(), 0.5f);
    EXPECT_FALSE(linked(graphic));
    // The preference now names the folder of the chosen file, where the next sheet will start.
    EXPECT_EQ(QDir(Preferences::instance()->graphicsDirectory()).absolutePath(), QDir(other).absolutePath());
    window->undo();
    EXPECT_EQ(objectClipCount(), 0u);
}

// Each row places the play time, adds a marker and undoes it. A slide includes its start but not
// its end, and a selected clip under the play time takes the marker in place of the slide that
// also lies there.
TEST_F(InsertionCommands, MarkersGoOnTheSlideAndTheSoundUnderThePlayTime)
{
    const auto audio = model->addAudioTrack();
    const auto sound = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(20));
    // The sound covers 1 to 21 s of the movie, so a marker at movie time 1.5 sits at 0.5 within
    // it.
    audio->compositedClip()->addClip(sound, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(1));
    const float firstEnd = startOf(first) + first->duration().seconds();
    struct Case {
        const char* what;
        float time;
        bool withSound;
        std::size_t onSlide;
        std::size_t onSound;
        // Counted from the start of the slide, not of the movie. The third row expects 1.5 for
        // both, as the first slide starts at 0.
        float slideMarkerTime;
        // On the slide under the play time when nothing selected lies there.
        std::size_t onNext;
    };
    const Case cases[] = {
        {"at the slide's start: at 0", startOf(first), false, 1, 0, 0, 0},
        {"at its end: none on it, one on the slide there", firstEnd, false, 0, 0, 0, 1},
        {"within the slide", 1.5f, false, 1, 0, 1.5f, 0},
        {"within the selected sound", 1.5f, true, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withSound)
            shown().setSingleSelectedAudioClip(sound);
        else
            shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
        const auto before = shown().selectionDescription();
        window->setPlayTime(c.time);
        window->addMarker();
        // These checks stop the test on a wrong count, which is what makes it safe to read the
        // first marker of a list below.
        ASSERT_EQ(first->markers().size(), c.onSlide);
        ASSERT_EQ(sound->markers().size(), c.onSound);
        ASSERT_EQ(second->markers().size(), c.onNext);
        std::vector<std::shared_ptr<MF::NewMarker>> added(first->markers());
        added.insert(added.end(), sound->markers().begin(), sound->markers().end());
        added.insert(added.end(), second->markers().begin(), second->markers().end());
        // Equal counts together with each new marker being selected mean that the selection is
        // exactly the new markers, with no old key frame or clip marker left in it.
        EXPECT_EQ(shown().selectedMarkers().size(), added.size());
        for (const auto& marker : added)
            EXPECT_TRUE(shown().selectionContainsMarker(marker));
        if (c.onSlide) {
            EXPECT_FLOAT_EQ(first->markers()[0]->markerTime().seconds(), c.slideMarkerTime);
        }
        if (c.onSound) {
            EXPECT_FLOAT_EQ(sound->markers()[0]->markerTime().seconds(), c.time - 1);
        }
        if (c.onNext) {
            EXPECT_FLOAT_EQ(second->markers()[0]->markerTime().seconds(), c.time - startOf(second));
        }
        // One undo step takes the markers away and gives the selection back.
        window->undo();
        // Empty lists here also give the next row its starting point, since the rows share the
        // same slides and sound.
        EXPECT_TRUE(first->markers().empty());
        EXPECT_TRUE(sound->markers().empty());
        EXPECT_TRUE(second->markers().empty());
        EXPECT_TRUE(sameSelection(shown().selectionDescription(), before));
    }
}

TEST_F(InsertionCommands, WithNothingSelectedTheMarkerGoesOnTheSlideUnderThePlayTime)
{
    shown().removeAllSelections();
    // 1.5 s into the second slide, so a command that fell back to the first slide, or stored movie
    // time, would fail here.
    window->setPlayTime(startOf(second) + 1.5f);
    window->addMarker();
    ASSERT_EQ(second->markers().size(), 1u);
    EXPECT_FLOAT_EQ(second->markers()[0]->markerTime().seconds(), 1.5f);
    EXPECT_TRUE(first->markers().empty());
    EXPECT_EQ(shown().singleSelectedMarker(), second->markers()[0]);
    window->undo();
    EXPECT_TRUE(second->markers().empty());
    EXPECT_TRUE(shown().selectedMarkers().empty());
}

// The selection holds a marker and no slide or key frame; the clip that owns the marker is then
// the one to receive the new one.
TEST_F(InsertionCommands, ASelectedMarkerLeadsTheNewOneToItsClip)
{
    // Put in directly under the markers key, so this marker exists before the command runs.
    const auto marker = std::make_shared<MF::NewMarker>(MF::MediaTime(0.25f));
    second->insertObjectAtIndex(marker, 0, MF::NewClip::MarkersKey);
    shown().setSingleSelectedMarker(marker);
    window->setPlayTime(startOf(second) + 0.75f);
    window->addMarker();
    ASSERT_EQ(second->markers().size(), 2u);
    // The old marker at 0.25 stays first, ahead of the new one at 0.75, and the selection moves on
    // to the new one.
    EXPECT_EQ(second->markers()[0], marker);
    EXPECT_FLOAT_EQ(second->markers()[1]->markerTime().seconds(), 0.75f);
    EXPECT_EQ(shown().singleSelectedMarker(), second->markers()[1]);
    // Nothing under the play time: nothing added, nothing selected.
    window->setPlayTime(startOf(second) + second->duration().seconds() + 5);
    // The play time is now 5 s past the end of the second slide. The marker selected before is
    // deselected even though no new one takes its place.
    window->addMarker();
    EXPECT_EQ(second->markers().size(), 2u);
    EXPECT_TRUE(shown().selectedMarkers().empty());
}

} // namespace
