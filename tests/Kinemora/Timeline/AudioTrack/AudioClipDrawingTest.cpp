// How an audio clip looks on its track: the body's gradient (purple when selected, grey when not) from
// its lower to its upper edge, the volume envelope through the in, fade and out points, and the name,
// which a track of 12 px or less leaves out. Drawn into an image with y upwards, as the timeline draws.
#include "Kinemora/Timeline/Tracks/AudioClipDecorator.h"

#include "Timeline/ClipDrawingTestSupport.h"

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"

#include <cmath>

namespace {

using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewPlaceholderAudioClip;

class AudioClipDrawingTest : public Kinemora::Testing::ClipDrawingTest {
protected:
    void SetUp() override
    {
        ClipDrawingTest::SetUp();
        track = model->addAudioTrack();
        // 10 s from 0.5 s on: from x 10 to x 210; heard from 0 to 10 s with fades of 3 s.
        clip = std::make_shared<NewPlaceholderAudioClip>(MediaTime(10));
        track->compositedClip()->addClip(clip, Rectangle(0, 0, 0, 0), MediaTime(0.5f));
        clip->setAudioTiming(MediaTime(0), MediaTime(10), MediaTime(3), MediaTime(3));
    }

    QImage drawn(bool selected, float height) const
    {
        AudioClipDecorator decorator(track);
        return drawnBy(decorator, clip, track, selected, height);
    }
    // The colour over white of the gradient from `low` to `high` at the fraction t of the way up.
    static QColor overWhite(const QColor& low, const QColor& high, float t)
    {
        const auto channel = [t](int a, int b, float alphaA, float alphaB) {
            const float alpha = alphaA + (alphaB - alphaA) * t;
            const float value = (a * alphaA + (b * alphaB - a * alphaA) * t) / alpha;
            return int(std::lround(value * alpha + 255 * (1 - alpha)));
        };
        const float la = float(low.alphaF());
        const float ha = float(high.alphaF());
        return QColor(channel(low.red(), high.red(), la, ha), channel(low.green(), high.green(), la, ha),
                      channel(low.blue(), high.blue(), la, ha));
    }
    static int redPixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    }

    boost::shared_ptr<AudioDocumentTrack> track;
    std::shared_ptr<NewPlaceholderAudioClip> clip;
};

TEST_F(AudioClipDrawingTest, TheBodyRunsFromItsLowerToItsUpperColour)
{
    struct Case {
        bool selected;
        QColor low;
        QColor high;
    };
    const Case cases[] = {
        {true, QColor(178, 76, 178, 127), QColor(203, 127, 203, 127)},
        {false, QColor(240, 240, 240, 153), QColor(170, 170, 170, 153)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected ? "selected" : "not selected");
        const QImage image = drawn(c.selected, 30);
        // Between the envelope's rows, away from the corners and from the label in the middle.
        for (const float y : {5.5f, 8.5f + 4, 30 + 4 - 1.5f}) {
            SCOPED_TRACE(y);
            expectNear(at(image, 40, y), overWhite(c.low, c.high, (y - 4) / 30));
        }
        // Outside the clip the track stays as it was.
        EXPECT_EQ(at(image, 5, 15), QColor(Qt::white));
        EXPECT_EQ(at(image, 220, 15), QColor(Qt::white));
    }
}

TEST_F(AudioClipDrawingTest, TheEnvelopeRisesThroughTheFadeAndIsThickerWhenSelected)
{
    // The fade-in runs from the in point (x 10, 6 px up) to its end (x 70, 3 px below the top).
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        const QImage image = drawn(selected, 30);
        const float low = 4 + 6;
        const float high = 4 + 30 - 3;
        const QColor onLine = at(image, 40, (low + high) / 2);
        const QColor beside = at(image, 40, (low + high) / 2 + 5);
        EXPECT_GT(onLine.red(), onLine.green() + 20);
        EXPECT_GT(onLine.blue(), onLine.green() + 20);
        EXPECT_GT(darkness(onLine), darkness(beside) + (selected ? 150 : 40));
        // The level line between the fades, and back down at the out point.
        const QColor level = at(image, 110, high);
        EXPECT_GT(level.red(), level.green() + 20);
    }
}

// The envelope shows the fades: its rows are 6 px up and 3 px below the top at any volume, so a volume
// edit leaves the drawing as it was.
TEST_F(AudioClipDrawingTest, TheEnvelopeKeepsItsRowsAtEveryVolume)
{
    const QImage fullVolume = drawn(true, 30);
    for (const float volume : {0.5f, 0.0f, 4.0f}) {
        SCOPED_TRACE(volume);
        clip->setVolume(volume);
        ASSERT_FLOAT_EQ(clip->volume(), volume);
        EXPECT_TRUE(drawn(true, 30) == fullVolume);
    }
}

TEST_F(AudioClipDrawingTest, TheNameIsLeftOutOnATrackOf12PixelsOrLess)
{
    // Without sound the name reads "(N/A)" in red.
    ASSERT_FALSE(clip->isValidAudio());
    EXPECT_GT(redPixels(drawn(false, 13)), 5);
    EXPECT_EQ(redPixels(drawn(false, 12)), 0);
}

} // namespace
