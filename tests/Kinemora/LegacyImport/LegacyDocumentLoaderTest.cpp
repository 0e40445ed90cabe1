// Documents of the two oldest formats read into a document model: document settings, old layers as
// tracks in their order, transitions carried to the next photo, and damaged values and clips, in both
// archive forms.
#include "Kinemora/LegacyImport/LegacyDocumentLoader.h"

#include "DocumentSupport.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/String.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"

#include <QColor>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace MF = Orbel::MotionFramework;
using Kinemora::Testing::newDocument;

const char* const oldDocumentForms[] = {".bplist", ".xml"};

// The kinds of the document's tracks in order: "photo", "object", "audio".
std::vector<std::string> oldTrackKinds(const DocumentModel& model)
{
    std::vector<std::string> kinds;
    for (const auto& track : model.allTracks()) {
        if (boost::dynamic_pointer_cast<PhotoDocumentTrack>(track))
            kinds.push_back("photo");
        else if (boost::dynamic_pointer_cast<ObjectDocumentTrack>(track))
            kinds.push_back("object");
        else if (boost::dynamic_pointer_cast<AudioDocumentTrack>(track))
            kinds.push_back("audio");
        else
            kinds.push_back("other");
    }
    return kinds;
}

QString oldTransitionName(const std::shared_ptr<MF::Transition>& transition)
{
    return transition && transition->transitionEffect()
        ? Orbel::Foundation::getQString(transition->transitionEffect()->identifier())
        : QString();
}

TEST(LegacyDocumentLoader, LayersBecomePhotoObjectAndAudioTracksInTheirOrderWithTheDocumentsSettings)
{
    for (const char* form : oldDocumentForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QStringLiteral("old-layers") + form);
        const auto model = newDocument();
        LoadMacDataV4(model, bytes);

        // The empty photo layer gives no track.
        EXPECT_EQ(oldTrackKinds(*model), (std::vector<std::string>{"photo", "object", "audio"}));
        EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 1.5f);
        EXPECT_EQ(Orbel::Graphics::getQColor(model->motionModel()->backgroundColor()), QColor(255, 0, 0));
        EXPECT_EQ(Orbel::Foundation::getQString(model->motionModel()->displayName()), "Old trip");
        EXPECT_FLOAT_EQ(model->movieSize().width, 720.0f);
        EXPECT_FLOAT_EQ(model->movieSize().height, 480.0f);
        EXPECT_FLOAT_EQ(model->frameRate(), 25.0f);

        const auto photos = model->allPhotoTracks().front();
        ASSERT_EQ(photos->sequenceClipCount(), 3u);
        for (unsigned int i = 0; i < 3; ++i)
            EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewMotionPath>(photos->sequenceClipAtIndex(i))) << i;
        // T1 (1 s) joins the first two clips, a cut the last two (a track's clips are always joined); T3
        // (2 s) had no clip to lead to. Without the plug-ins every effect here draws as the dissolve.
        const auto transitions = photos->transitions();
        ASSERT_EQ(transitions.size(), 2u);
        EXPECT_FLOAT_EQ(transitions.front()->duration().seconds(), 1.0f);
        EXPECT_EQ(oldTransitionName(transitions.back()), "com.orbelworks.imaging.DissolveTransition");
        EXPECT_FLOAT_EQ(transitions.back()->duration().seconds(), 0.0f);
        EXPECT_EQ(photos->transitionForSequenceClip(photos->sequenceClipAtIndex(0)), transitions.front());
        EXPECT_EQ(photos->transitionForSequenceClip(photos->sequenceClipAtIndex(1)), transitions.back());
        EXPECT_EQ(photos->transitionForSequenceClip(photos->sequenceClipAtIndex(2)), nullptr);

        const auto titles = model->allObjectTracks().front()->compositedClip();
        ASSERT_EQ(titles->clipCount(), 2u);
        for (unsigned int i = 0; i < 2; ++i)
            EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewTitleClip>(titles->clipAtIndex(i))) << i;
        const auto sounds = model->allAudioTracks().front()->compositedClip();
        ASSERT_EQ(sounds->clipCount(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewAudioClip>(sounds->clipAtIndex(0)));
        EXPECT_FLOAT_EQ(sounds->clipCompositors().front()->startTime().seconds(), 1.0f);

        // The document saves and reads back with its tracks.
        const auto reread = Kinemora::Testing::readDocument(Kinemora::Testing::documentText(model));
        EXPECT_EQ(oldTrackKinds(*reread), (std::vector<std::string>{"photo", "object", "audio"}));
        EXPECT_EQ(reread->allPhotoTracks().front()->sequenceClipCount(), 3u);
    }
}

TEST(LegacyDocumentLoader, ALayerThatStartsWithATitleIsOneObjectTrackHoldingEveryClip)
{
    for (const char* form : oldDocumentForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QStringLiteral("old-title-then-sound") + form);
        const auto model = newDocument();
        LoadMacDataV4(model, bytes);
        EXPECT_EQ(oldTrackKinds(*model), (std::vector<std::string>{"object"}));
        const auto clip = model->allObjectTracks().front()->compositedClip();
        ASSERT_EQ(clip->clipCount(), 2u);
        EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewTitleClip>(clip->clipAtIndex(0)));
        EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewAudioClip>(clip->clipAtIndex(1)));
    }
}

TEST(LegacyDocumentLoader, MissingOrUnusableSettingsAndClipsNoTrackCanHoldAreLeftAsTheDocumentHadThem)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
    };
    // The damaged document: a connector without clip, a sound, a photo without key frames and one good
    // photo; a compositor without clip and a title.
    const Case cases[] = {{"old-bare", {"photo"}}, {"old-damaged", {"photo", "object"}}};
    for (const Case& c : cases)
        for (const char* form : oldDocumentForms) {
            SCOPED_TRACE(std::string(c.name) + form);
            KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(c.name) + form);
            const auto model = newDocument();
            model->setAspectRatio(16.0f / 9.0f);
            model->setMovieSize(Orbel::geometry::Size(0, 720));
            model->setFrameRate(24);
            LoadMacDataV4(model, bytes);
            EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 16.0f / 9.0f);
            EXPECT_FLOAT_EQ(model->movieSize().height, 720.0f);
            EXPECT_FLOAT_EQ(model->frameRate(), 24.0f);
            EXPECT_EQ(oldTrackKinds(*model), c.kinds);
            EXPECT_EQ(model->allPhotoTracks().front()->sequenceClipCount(), 1u);
            if (!model->allObjectTracks().empty()) {
                EXPECT_EQ(model->allObjectTracks().front()->compositedClip()->clipCount(), 1u);
            }
        }
}

// What each old document leaves out, gathered in one list; the slides and titles around it still come in.
TEST(LegacyDocumentLoader, WhatTheImportLeavesOutIsGatheredIntoOneList)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    struct Case {
        const char* name;
        LeftOutOfImport leftOut;
        std::size_t photoClips;
    };
    LeftOutOfImport damaged;
    damaged.unknownClips = 2;
    damaged.photoClipsWithoutKeyFrames = 2;
    // Clips of the class "CutClip" in the photo and the title layer, a panorama, a photo without key frames
    // and a transition's effect parameter that holds a list.
    LeftOutOfImport leftOut;
    leftOut.unknownClips = 2;
    leftOut.blankSlides = 1;
    leftOut.unreadParameters = QStringList{"inputCurve"};
    leftOut.photoClipsWithoutKeyFrames = 1;
    const Case cases[] = {{"old-layers", {}, 3},
                          {"old-bare", {}, 1},
                          {"old-title-then-sound", {}, 0},
                          {"old-damaged", damaged, 1},
                          {"old-left-out", leftOut, 3}};
    for (const Case& c : cases)
        for (const char* form : oldDocumentForms) {
            SCOPED_TRACE(std::string(c.name) + form);
            KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(c.name) + form);
            const auto model = newDocument();
            const LeftOutOfImport gathered = LoadMacDataV4(model, bytes);
            EXPECT_EQ(gathered.unknownClips, c.leftOut.unknownClips);
            EXPECT_EQ(gathered.blankSlides, c.leftOut.blankSlides);
            EXPECT_EQ(gathered.unreadParameters, c.leftOut.unreadParameters);
            EXPECT_EQ(gathered.photoClipsWithoutKeyFrames, c.leftOut.photoClipsWithoutKeyFrames);
            EXPECT_EQ(gathered.isEmpty(), c.leftOut.isEmpty());
            const auto photos = model->allPhotoTracks();
            EXPECT_EQ(photos.empty() ? 0u : photos.front()->sequenceClipCount(), c.photoClips);
        }
}

// The notes of a second import are its own, and nothing is gathered outside one.
TEST(LegacyDocumentLoader, EachImportGathersOnlyItsOwnLeftOuts)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    KINEMORA_KEYED_FIXTURE(bytes, "old-left-out.xml");
    const LeftOutOfImport first = LoadMacDataV4(newDocument(), bytes);
    const LeftOutOfImport second = LoadMacDataV4(newDocument(), bytes);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(first == second);
    LeftOutOfImport outer;
    {
        const LeftOutOfImportScope scope(outer);
        EXPECT_TRUE(LoadMacDataV4(newDocument(), bytes) == first);
        noteOldPictureAsBlankSlide();
    }
    noteOldPictureAsBlankSlide();
    EXPECT_EQ(outer.blankSlides, 1);
    EXPECT_EQ(outer.unknownClips, 0);
}

// An archive of the old format without a movie is no document: it fails and the model stays as it was.
TEST(LegacyDocumentLoader, AnArchiveThatHoldsNoMovieFailsAndChangesNothing)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    for (const char* name : {"old-no-movie.bplist", "old-no-movie.xml", "legacy-version4.xml", "values.bplist"}) {
        SCOPED_TRACE(name);
        KINEMORA_KEYED_FIXTURE(bytes, name);
        const auto model = newDocument();
        model->setAspectRatio(16.0f / 9.0f);
        model->setFrameRate(24);
        const QString displayName = Orbel::Foundation::getQString(model->motionModel()->displayName());
        EXPECT_THROW(LoadMacDataV4(model, bytes), OldArchiveWithoutMovie);
        EXPECT_TRUE(model->allTracks().empty());
        EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 16.0f / 9.0f);
        EXPECT_FLOAT_EQ(model->frameRate(), 24.0f);
        EXPECT_EQ(Orbel::Foundation::getQString(model->motionModel()->displayName()), displayName);
    }
}

TEST(LegacyDocumentLoader, BytesThatAreNoKeyedArchiveFailAndChangeNothing)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    for (const QByteArray& bytes :
         {QByteArray("not an archive at all"), QByteArray(), QByteArray("bplist00\xd4\x01")}) {
        const auto model = newDocument();
        EXPECT_THROW(LoadMacDataV4(model, bytes), std::runtime_error);
        EXPECT_TRUE(model->allTracks().empty());
    }
}

} // namespace
