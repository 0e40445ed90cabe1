// Paste of damaged timeline data: golden payloads cut short, with bytes flipped, spans dropped or
// doubled, values and types exchanged, random bytes and deep nesting never crash paste nor leave a
// clip that is not whole, and the document still writes itself and reads back.
#include <cstring>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "PasteboardSupport.h"

namespace {

using namespace Kinemora::Testing;

using Orbel::MotionFramework::NewMotionPath;

class SelectionPasteMutationTest : public Kinemora::Testing::PasteboardTest {
protected:
    // Pastes into a fresh document of two photos, a title track and a sound track, with the first
    // photo's first segment selected; answers what is wrong afterwards, or the empty text.
    std::string pasteInFreshDocument(const QByteArray& bytes, InsertionPosition position)
    {
        freshDocument();
        const auto track = addPhotoTrack("(A4 1 B4)");
        putShape(model->addObjectTrack(), 1, 2);
        putSound(model->addAudioTrack(), 0);
        selection->setSingleSelectedSegment(track->segments().front());
        int heard = 0;
        try {
            heard = notificationsOf([&] { selection->pasteDataWithPosition(position, dataOf(bytes)); });
        } catch (const std::exception& error) {
            return std::string("paste threw: ") + error.what();
        }
        try {
            for (const auto& photos : model->allPhotoTracks()) {
                photos->validate();
                for (const auto& clip : photos->sequenceClips()) {
                    const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
                    if (!clip || (path && (!path->imageSource() || path->keyFrameCount() == 0)))
                        return "a sequence clip is not whole";
                }
            }
            for (const auto& objects : model->allObjectTracks())
                for (const auto& clip : objects->compositedClip()->clips())
                    if (!std::dynamic_pointer_cast<Orbel::MotionFramework::NewObjectClip>(clip))
                        return "an object track holds another kind of clip";
            for (const auto& sounds : model->allAudioTracks())
                for (const auto& clip : sounds->compositedClip()->clips())
                    if (!std::dynamic_pointer_cast<Orbel::MotionFramework::NewAudioClip>(clip))
                        return "an audio track holds another kind of clip";
            // Every paste replaces the selection: without a notification nothing was pasted.
            if (heard == 0)
                return {};
            ++pastes;
            // Damaged values that the readers repair may read back repaired once more, so the second text
            // is not compared with the first.
            const QByteArray text = Kinemora::Testing::documentText(model);
            if (Kinemora::Testing::documentText(Kinemora::Testing::readDocument(text)).isEmpty())
                return "the document does not read back";
        } catch (const std::exception& error) {
            return std::string("the document is damaged: ") + error.what();
        }
        return {};
    }

    // How many of the pastes brought something.
    int pastes = 0;
};

// Replaces the text between the first `open` at or after `from` (wrapping round) and the `close` after it.
void replaceOne(QByteArray& bytes, const char* open, const char* close, const char* text, int from)
{
    int start = bytes.indexOf(open, from);
    if (start < 0)
        start = bytes.indexOf(open);
    if (start < 0)
        return;
    start += static_cast<int>(std::strlen(open));
    const int end = bytes.indexOf(close, start);
    if (end >= 0)
        bytes.replace(start, end - start, text);
}

const char* const values[] = {"", "-1", "nan", "inf", "-inf", "1e38", "4294967296", "x", "0", "86401"};
const char* const types[] = {"motion-clip",     "video-clip",       "title-clip",          "shape-clip",
                             "audio-clip",      "composited-clip",  "connected-clip",      "cut-clip",
                             "decorator-clip",  "key-frame",        "transition",          "path-descriptor",
                             "clip-descriptor", "track-descriptor", "bitmap-image-source", "blank-image-source",
                             "no-such-type"};

TEST_F(SelectionPasteMutationTest, DamagedGoldenPayloadsPasteWholeItemsOrNothing)
{
    const char* goldens[] = {"pasteboard-two-paths.xml", "pasteboard-key-frames.xml", "pasteboard-object-clips.xml",
                             "pasteboard-audio-clips.xml", "pasteboard-track.xml"};
    constexpr int MutationsPerPayload = 400;
    std::mt19937 random(20261218);
    const auto below = [&random](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    int failures = 0;
    for (const char* golden : goldens) {
        const QByteArray original = Kinemora::Testing::goldenBytes(golden);
        ASSERT_FALSE(original.isEmpty()) << golden;
        for (int index = 0; index < MutationsPerPayload && failures < 5; ++index) {
            QByteArray bytes = original;
            const int at = below(bytes.size());
            switch (index % 6) {
            case 0:
                bytes.truncate(at);
                break;
            case 1:
                for (int flips = 1 + below(3); flips > 0; --flips) {
                    const int flipped = below(bytes.size());
                    bytes[flipped] = static_cast<char>(bytes[flipped] ^ (1 + below(255)));
                }
                break;
            case 2:
                bytes.remove(at, 1 + below(64));
                break;
            case 3:
                bytes.insert(at, bytes.mid(below(bytes.size()), 1 + below(200)));
                break;
            case 4:
                // Still well formed: one element's text becomes a damaged value.
                replaceOne(bytes, ">", "</", values[below(std::size(values))], at);
                break;
            default:
                // Still well formed: one object claims another type.
                replaceOne(bytes, "type=\"", "\"", types[below(std::size(types))], at);
                break;
            }
            const std::string fault = pasteInFreshDocument(bytes, index % 12 < 6 ? INSERT_AFTER : INSERT_BEFORE);
            if (!fault.empty()) {
                ++failures;
                ADD_FAILURE() << golden << " mutation " << index << ": " << fault << "\n" << bytes.toStdString();
            }
        }
    }
    // Damage that leaves whole items must not make paste refuse them all.
    EXPECT_GT(pastes, MutationsPerPayload) << pastes;
}

TEST_F(SelectionPasteMutationTest, RandomBytesAndDeepNestingPasteNothing)
{
    std::mt19937 random(7);
    for (int index = 0; index < 200; ++index) {
        QByteArray bytes(1 + static_cast<int>(random() % 512), '\0');
        for (auto& byte : bytes)
            byte = static_cast<char>(random());
        if (index % 2)
            bytes.prepend("<pasteboard><paths>");
        ASSERT_EQ(pasteInFreshDocument(bytes, INSERT_AFTER), "") << index;
    }
    // Deeper than the reader takes, and just below that inside a path descriptor.
    QByteArray deep = "<pasteboard><paths>";
    for (int depth = 0; depth < 5000; ++depth)
        deep += "<path type=\"path-descriptor\">";
    EXPECT_EQ(pasteInFreshDocument(deep, INSERT_AFTER), "");
    QByteArray nested = "<pasteboard><paths><path type=\"path-descriptor\"><key-frame type=\"key-frame\">";
    for (int depth = 0; depth < 990; ++depth)
        nested += "<frame>";
    for (int depth = 0; depth < 990; ++depth)
        nested += "</frame>";
    nested += "</key-frame></path></paths></pasteboard>";
    EXPECT_EQ(pasteInFreshDocument(nested, INSERT_AFTER), "");
    EXPECT_EQ(pastes, 0);
}

} // namespace
