// Bounded random mutation of the old documents' object archives: every mutant is refused or read in part
// by the readers, and what they read converts into model objects, never a crash, a hang or a throw.
#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"
#include "Support/ArchiveMutation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const char* const fuzzedTopKeys[] = {
    "cube",          "clfd",           "duration-only",    "identifier-only",
    "with-effect",   "out-only",       "trimmed-embedded", "by-url",
    "damaged-times", "infinite-hold",  "negative-motion",  "v2-3",
    "v2-outside",    "blank",          "qtvr-path",        "plain-path",
    "blank-path",    "connected",      "composited",       "transition-v1",
    "segment",       "key-frame-v1",   "transition-v2",    "blank-1",
    "audio-v2",      "motion-path-v2", "image-v2",
};

// Reads every known key of the bytes and converts what the readers made; whether the bytes opened.
bool readAndConvertLegacyObjects(const QByteArray& bytes)
{
    Kinemora::Platform::KeyedUnarchiver coder(bytes);
    if (!coder.isOpen())
        return false;
    setVersion4ReaderClasses(coder);
    setOldestReaderClasses(coder);
    for (const char* key : fuzzedTopKeys) {
        const auto object = coder.decodeObjectForKey(QString::fromLatin1(key));
        if (const auto clip = std::dynamic_pointer_cast<BaseClipV4>(object))
            clip->clip();
        if (const auto transition = std::dynamic_pointer_cast<TransitionV4>(object))
            transition->transition();
        if (const auto keyFrame = std::dynamic_pointer_cast<KeyFrameV4>(object))
            keyFrame->keyFrame();
        if (const auto source = std::dynamic_pointer_cast<ImageSourceV4>(object))
            source->imageSource();
    }
    return true;
}

TEST(ArchiveReadersFuzz, MutatedObjectArchivesAreReadInPartAndConvert)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    for (const char* file :
         {"legacy-version4.bplist", "legacy-version4.xml", "legacy-oldest.bplist", "legacy-oldest.xml"}) {
        SCOPED_TRACE(file);
        KINEMORA_KEYED_FIXTURE(sample, QString::fromLatin1(file));
        EXPECT_TRUE(readAndConvertLegacyObjects(sample));
        std::mt19937 random(20261219);
        for (int run = 0; run < 400; ++run)
            EXPECT_NO_THROW(readAndConvertLegacyObjects(Kinemora::Testing::mutatedArchive(sample, random))) << run;
    }
}

} // namespace
