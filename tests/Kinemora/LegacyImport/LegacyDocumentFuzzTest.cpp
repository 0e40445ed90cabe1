// Bounded random mutation of whole documents of the oldest formats: every mutant is refused as no keyed
// archive, fails a check of a conversion, or loads into a fresh document that has a finite duration and
// saves itself; mutated titles convert into finite locations.
#include "Kinemora/LegacyImport/LegacyDocumentLoader.h"
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"

#include "DocumentSupport.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"
#include "Support/ArchiveMutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

namespace {

// The text of a random element after `marker` that starts with `opening` (up to the next '<'), replaced.
QByteArray oldDocumentReplacedText(QByteArray bytes, const QByteArray& marker, const QByteArray& opening,
                                   const QByteArray& text, std::mt19937& random)
{
    const int count = bytes.count(marker);
    if (count == 0)
        return bytes;
    int at = -1;
    for (int n = int(random() % unsigned(count)); n >= 0; --n)
        at = bytes.indexOf(marker, at + 1);
    at = bytes.indexOf(opening, at);
    if (at < 0)
        return bytes;
    const int start = at + opening.size();
    const int end = bytes.indexOf('<', start);
    if (end >= start)
        bytes.replace(start, end - start, text);
    return bytes;
}

// Edits of the XML form that keep it a keyed archive: numbers and geometry texts no editor writes, a key
// renamed away, or a reference to another object (of another kind, or itself).
QByteArray oldDocumentMutant(QByteArray bytes, std::mt19937& random)
{
    static const char* const numbers[] = {"nan", "inf", "-inf", "-1", "0", "1e9", "1e30", "-1e30", "3.4e38"};
    static const char* const texts[] = {"{nan, 1}", "{{0, 0}, {-1, 1e30}}", "{inf, inf}", "{}", "{{nan"};
    for (int edit = 1 + int(random() % 4); edit > 0; --edit) {
        switch (random() % 4) {
        case 0: {
            const QByteArray kind = random() % 2 ? "<real>" : "<integer>";
            bytes = oldDocumentReplacedText(bytes, kind, kind, numbers[random() % (sizeof numbers / sizeof numbers[0])],
                                            random);
            break;
        }
        case 1:
            bytes = oldDocumentReplacedText(bytes, "<string>", "<string>",
                                            texts[random() % (sizeof texts / sizeof texts[0])], random);
            break;
        case 2:
            bytes = oldDocumentReplacedText(bytes, "<key>", "<key>", "renamed", random);
            break;
        default:
            // A uid names another object.
            bytes = oldDocumentReplacedText(bytes, "<key>CF$UID</key>", "<integer>",
                                            QByteArray::number(int(random() % 120)), random);
            break;
        }
    }
    return bytes;
}

// Whether the bytes loaded.
bool loadOldDocumentAndSave(const QByteArray& bytes)
{
    const auto model = Kinemora::Testing::newDocument();
    try {
        LoadMacDataV4(model, bytes);
    } catch (const std::runtime_error&) {
        // No keyed archive at all, or a conversion's failed check (foundation_assert_exception): the designed
        // ways such a document fails.
        return false;
    }
    const float duration = model->motionModel()->compositedClip()->duration().seconds();
    EXPECT_TRUE(std::isfinite(duration) && duration >= 0) << duration;
    EXPECT_FALSE(Kinemora::Testing::documentText(model).isEmpty());
    return true;
}

TEST(LegacyDocumentFuzz, MutatedOldDocumentsLoadAndSaveOrAreRefused)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    int loaded = 0;
    for (const char* file : {"old-layers.xml", "old-window.xml", "old-damaged.xml", "old-layers.bplist"}) {
        SCOPED_TRACE(file);
        KINEMORA_KEYED_FIXTURE(sample, QString::fromLatin1(file));
        EXPECT_TRUE(loadOldDocumentAndSave(sample));
        const bool xml = QByteArray(file).endsWith(".xml");
        std::mt19937 random(20261219);
        for (int run = 0; run < 40; ++run) {
            SCOPED_TRACE(run);
            const QByteArray bytes =
                xml ? oldDocumentMutant(sample, random) : Kinemora::Testing::mutatedArchive(sample, random);
            loaded += loadOldDocumentAndSave(bytes) ? 1 : 0;
            if (HasFailure()) {
                ADD_FAILURE() << "the document:\n" << bytes.constData();
                return;
            }
        }
    }
    // Enough mutants still load to exercise the conversions (the binary form refuses most damage).
    EXPECT_GT(loaded, 60);
}

// Every title of the archive read and converted; whether the bytes opened.
bool convertOldTitles(const QByteArray& bytes)
{
    Kinemora::Platform::KeyedUnarchiver coder(bytes);
    if (!coder.isOpen())
        return false;
    setVersion4ReaderClasses(coder);
    setTitleReaderClass(coder, [] { return 1.5f; });
    for (const char* key : {"located", "shadows-3-5", "shadow-offset", "shadow-not-finite", "fonts", "underlines",
                            "scripts", "struck", "effects", "rotated", "untitled", "no-ratio"})
        if (const auto title = std::dynamic_pointer_cast<TitleClipV4>(coder.decodeObjectForKey(key))) {
            const auto clip = title->clip();
            EXPECT_TRUE(clip);
            EXPECT_TRUE(std::isfinite(title->location().x()) && std::isfinite(title->location().y()));
        }
    return true;
}

TEST(LegacyDocumentFuzz, MutatedOldTitlesConvert)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    KINEMORA_KEYED_FIXTURE(sample, QStringLiteral("old-titles.xml"));
    EXPECT_TRUE(convertOldTitles(sample));
    std::mt19937 random(20261220);
    int opened = 0;
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        opened += convertOldTitles(oldDocumentMutant(sample, random)) ? 1 : 0;
        if (HasFailure())
            return;
    }
    // Some edits break the archive's own keys ("$top", "$objects"), which refuses the file.
    EXPECT_GT(opened, 20);
}

} // namespace
