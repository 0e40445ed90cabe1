// Bounded random mutation of a whole document (photos in groups joined by transitions, a title, a sound
// clip with its bytes): every input must open as a model or fail a check of its reader, and an opened model
// must have a finite duration, draw a small frame and write itself again.
#include "../MotionModelSupport.h"
#include "../TitleClipTestSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"
#include "Platform/Media/AudioFile.h"
#include "Support/ArchiveMutation.h"

#include <QtGlobal>

#include <cmath>
#include <iostream>
#include <random>
#include <sstream>

using namespace MotionTest;

namespace {

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// Qt's debug channel and standard error stay quiet while damaged documents are read.
class QuietReading {
public:
    QuietReading()
        : m_previous(qInstallMessageHandler(silence))
        , m_standardError(std::cerr.rdbuf(m_swallowed.rdbuf()))
    {
    }
    ~QuietReading()
    {
        std::cerr.rdbuf(m_standardError);
        qInstallMessageHandler(m_previous);
    }

private:
    QtMessageHandler m_previous;
    std::ostringstream m_swallowed;
    std::streambuf* m_standardError;
};

QByteArray sampleDocument()
{
    const SmallMovie movie = smallMovie();
    movie.objectTrack->addClip(std::make_shared<NewTitleClip>(TitleTest::titleText(),
                                                              Orbel::geometry::Point(0.5f, 0.5f), MediaTime(3.0f),
                                                              MediaTime(0.5f), MediaTime(0.5f)),
                               Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(1.0f));
    // A tenth of a second of sound kept in the document.
    const auto wav = Kinemora::Platform::wavFileBytes(std::vector<std::int16_t>(2 * 4410, 800), 44100, 2);
    const auto sound = std::make_shared<NewAudioClip>(Orbel::Foundation::String(L"beep"), Orbel::Foundation::Data(wav),
                                                      Orbel::Foundation::String(L"audio/wav"));
    movie.audioTrack->addClip(sound, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(2.0f));
    return documentBytes(movie.model);
}

// Besides the byte edits, numbers of the document replaced by values no editor writes.
QByteArray hostileNumbers(QByteArray bytes, std::mt19937& random)
{
    static const char* const values[] = {"nan", "inf", "-inf", "-1", "0", "1e9", "1e30", "-1e30", "3.4e38"};
    const QByteArray opening = "type=\"float\">";
    for (int edit = int(random() % 4); edit > 0; --edit) {
        const int count = bytes.count(opening);
        if (count == 0)
            break;
        int at = -1;
        for (int n = int(random() % unsigned(count)); n >= 0; --n)
            at = bytes.indexOf(opening, at + 1);
        const int start = at + opening.size();
        const int end = bytes.indexOf('<', start);
        if (end > start)
            bytes.replace(start, end - start, values[random() % (sizeof values / sizeof values[0])]);
    }
    return bytes;
}

// Besides, one element of the document removed or repeated: required parts go missing or come twice.
QByteArray droppedOrRepeatedElement(QByteArray bytes, std::mt19937& random)
{
    const int starts = bytes.count('<');
    for (int attempt = 0; attempt < 8; ++attempt) {
        int at = -1;
        for (int n = int(random() % unsigned(starts)); n >= 0; --n)
            at = bytes.indexOf('<', at + 1);
        int end = at + 1;
        while (end < bytes.size() && bytes[end] != ' ' && bytes[end] != '>' && bytes[end] != '/')
            ++end;
        const QByteArray name = bytes.mid(at + 1, end - at - 1);
        const int tagEnd = bytes.indexOf('>', end);
        if (name.isEmpty() || name.startsWith('?') || name.startsWith('!') || tagEnd < 0)
            continue;
        int stop = tagEnd + 1;
        if (bytes[tagEnd - 1] != '/') {
            const int close = bytes.indexOf("</" + name + ">", tagEnd);
            if (close < 0)
                continue;
            stop = close + name.size() + 3;
        }
        const QByteArray element = bytes.mid(at, stop - at);
        if (random() % 2 == 0)
            bytes.remove(at, element.size());
        else
            bytes.insert(stop, element);
        return bytes;
    }
    return bytes;
}

struct Outcome {
    bool opened = false;
    bool hadClips = false;
    bool drewAFrame = false;
};

// Opens the document, asks its duration, draws one 32 x 24 frame inside it and writes it again.
Outcome openDrawAndSave(const QByteArray& bytes)
{
    Outcome outcome;
    std::shared_ptr<NewMotionModel> model;
    try {
        model = readDocument(bytes);
    } catch (const Orbel::Foundation::foundation_assert_exception&) {
        // A required part missing, repeated or out of range: the designed way a document fails.
        return outcome;
    }
    EXPECT_TRUE(model);
    if (!model)
        return outcome;
    outcome.opened = true;
    outcome.hadClips = model->compositedClip()->clipCount() > 0;
    const float duration = model->compositedClip()->duration().seconds();
    EXPECT_TRUE(std::isfinite(duration) && duration >= 0) << duration;
    const MediaTime t(std::isfinite(duration) ? std::min(duration, 2.5f) : 0.0f);
    const auto session = MotionSessionPtr(new MotionSession);
    Exporter exporter(model);
    outcome.drewAFrame =
        exporter.imageForTimeInterval(TimeInterval(t, t), Orbel::geometry::Size(32, 24), session) != nullptr;
    EXPECT_FALSE(documentBytes(model).isEmpty());
    return outcome;
}

TEST(DocumentFuzz, MutatedDocumentsOpenDrawAndSaveOrFailACheck)
{
    QuietReading quiet;
    const QByteArray sample = sampleDocument();
    ASSERT_TRUE(openDrawAndSave(sample).drewAFrame);
    std::mt19937 random(20261218);
    int withClips = 0;
    int refused = 0;
    // A bounded budget: 150 documents, some seconds under the sanitizers.
    for (int i = 0; i < 150; ++i) {
        QByteArray bytes;
        switch (i % 3) {
        case 0:
            bytes = hostileNumbers(sample, random);
            break;
        case 1:
            bytes = droppedOrRepeatedElement(sample, random);
            break;
        default:
            bytes = Kinemora::Testing::mutatedArchive(sample, random);
        }
        SCOPED_TRACE(i);
        const Outcome outcome = openDrawAndSave(bytes);
        withClips += outcome.opened && outcome.hadClips ? 1 : 0;
        refused += outcome.opened ? 0 : 1;
        if (HasFailure()) {
            ADD_FAILURE() << "the document:\n" << bytes.constData();
            return;
        }
    }
    // Enough documents kept their clips to exercise the model's readers and drawing, and some lost a required
    // part.
    EXPECT_GT(withClips, 75);
    EXPECT_GT(refused, 0);
}

} // namespace
