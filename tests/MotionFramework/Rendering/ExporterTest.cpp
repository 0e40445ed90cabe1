// The frame renderer: what the clip tree is asked for, the time samples of motion blur and the session's
// sample count around them (also when a sample throws), super-sampling, stretching onto outputs of
// another shape, the background, the pixels of averaged samples, and frames asked bottom row first.
#include "MotionFramework/Rendering/Exporter.h"

#include "CompositedClipSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/Color.h"
#include "Support/PixelAssertions.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <QImage>

#include <stdexcept>

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;
namespace Keys = Orbel::Imaging::RenderSessionKeys;

namespace {

// Draws one colour over the left `coverage` of its frame (and the lower `heightCoverage`) and records every
// request.
class RecordingClip : public TimedClip {
public:
    // A snapshot taken at the moment of the request. The session's sample count changes between
    // the samples of one frame, so reading it after the render would not show what each sample
    // saw.
    struct Request {
        float time;
        Size size;
        unsigned int sampleCount;
        float masterScale;
    };

    RecordingClip(float seconds, float aspect, Color color, float coverage = 1.0f)
        : TimedClip(seconds, aspect)
        , m_color(color)
        , m_coverage(coverage)
    {
    }

    ImageModelPtr imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr& session) override
    {
        // The request is stored before the possible throw, so a failing sample is counted too. A
        // session without a sample count is recorded as 1.
        requests.push_back({t.seconds(), size, session->unsignedIntValueForKey(Keys::MotionBlurSampleCount, 1),
                            session->masterScale()});
        if (int(requests.size()) == throwAtRequest)
            throw std::runtime_error("sample failed");
        // The rectangle starts at the origin, which is the lower left corner: with a height
        // coverage of 0.25 in a 24-row image, the colour lands in rows 18 to 23 counted from the
        // top.
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Rectangle(0, 0, size.width * m_coverage, size.height * heightCoverage), size, m_color,
            Orbel::Imaging::CompositionModeSourceOver);
    }

    std::vector<Request> requests;
    // Counts from 1 and is compared with the size of the request list after the push, so 0 matches
    // no request. Clearing the list restarts the count.
    int throwAtRequest = 0;
    float heightCoverage = 1.0f;

private:
    Color m_color;
    float m_coverage;
};

// The clip is shared with the model, so a test can change its fields and read its requests after
// the exporter has drawn it. Each movie gets a session of its own, and settings made in one test
// case do not leak into the next.
struct Movie {
    std::shared_ptr<NewMotionModel> model;
    std::shared_ptr<RecordingClip> clip;
    Exporter exporter;
    MotionSessionPtr session = boost::make_shared<MotionSession>();
};

Movie movie(float aspect, const Color& background, const Color& color = Color::white(), float coverage = 1.0f,
            float seconds = 10.0f)
{
    const auto model = NewMotionModel::newMotionModel(aspect, background);
    const auto clip = std::make_shared<RecordingClip>(seconds, aspect, color, coverage);
    // The unit rectangle places the clip over the whole frame, so the size it is asked for is the
    // size the exporter asks of the whole tree.
    model->compositedClip()->addClip(clip, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return Movie{model, clip, Exporter(model)};
}

QImage frame(Movie& m, float lower, float upper, const Size& size)
{
    const auto image =
        m.exporter.imageForTimeInterval(TimeInterval(MediaTime(lower), MediaTime(upper)), size, m.session);
    // A missing image becomes a null QImage, so a test's size assertion fails instead of the
    // conversion running on nothing.
    return image ? Orbel::Imaging::getQImage(image) : QImage();
}

} // namespace

// The interval runs from 2.0 to 2.5, but a single sample is taken at its start. Half coverage of
// 64 columns puts the edge at column 32, with column 10 on the clip and column 54 on the
// background.
TEST(ExporterTest, OneSampleIsTheClipTreeAtTheStartOverTheBackground)
{
    Movie m = movie(4.0f / 3.0f, Color::red(), Color::blue(), 0.5f);
    const QImage image = frame(m, 2.0f, 2.5f, Size(64, 48));
    ASSERT_EQ(image.size(), QSize(64, 48));
    ASSERT_EQ(m.clip->requests.size(), 1u);
    EXPECT_EQ(m.clip->requests[0].time, 2.0f);
    EXPECT_EQ(m.clip->requests[0].size, Size(64, 48));
    EXPECT_TRUE(pixelNear(image, 10, 24, Qt::blue, 0));
    EXPECT_TRUE(pixelNear(image, 54, 24, Qt::red, 0));
    EXPECT_TRUE(m.session->lastImageModel);
}

TEST(ExporterTest, MotionBlurSamplesTheIntervalWithTheCountAtOneForTheExtraSamples)
{
    Movie m = movie(4.0f / 3.0f, Color::black());
    m.session->setUnsignedIntValue(4, Keys::MotionBlurSampleCount);
    frame(m, 0.0f, 1.0f / 30, Size(32, 24));
    ASSERT_EQ(m.clip->requests.size(), 4u);
    // The step is the interval divided by the count, (1/30) / 4 = 1/120, so the upper bound itself
    // is not sampled.
    const float expected[] = {0.0f, 1.0f / 120, 2.0f / 120, 3.0f / 120};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(m.clip->requests[i].time, expected[i], 1e-7f) << i;
        EXPECT_EQ(m.clip->requests[i].sampleCount, i == 0 ? 4u : 1u) << i;
    }
    EXPECT_EQ(m.session->unsignedIntValueForKey(Keys::MotionBlurSampleCount, 0), 4u);

    // A sample that throws reaches the caller, and the count is the frame's again.
    for (const int failing : {1, 3}) {
        m.clip->requests.clear();
        // Request 1 fails while the session still holds 4, request 3 while it holds the temporary
        // 1. The count has to be back at 4 after both.
        m.clip->throwAtRequest = failing;
        EXPECT_THROW(frame(m, 0.0f, 1.0f / 30, Size(32, 24)), std::runtime_error) << failing;
        EXPECT_EQ(m.session->unsignedIntValueForKey(Keys::MotionBlurSampleCount, 0), 4u) << failing;
    }
    m.clip->throwAtRequest = 0;
    m.clip->requests.clear();
    // After the failures the same exporter and session still render a complete frame of four
    // samples.
    frame(m, 0.0f, 1.0f / 30, Size(32, 24));
    EXPECT_EQ(m.clip->requests.size(), 4u);
}

TEST(ExporterTest, SuperSamplingRendersLargerAndScalesDown)
{
    Movie m = movie(4.0f / 3.0f, Color::black(), Color::white(), 0.5f);
    m.session->setUnsignedIntValue(2, Keys::SuperSampleCount);
    const QImage image = frame(m, 0.0f, 0.1f, Size(64, 48));
    ASSERT_EQ(m.clip->requests.size(), 1u);
    // Twice 64 x 48. The colour edge at column 64 of the large picture falls on column 32 once
    // scaled down.
    EXPECT_EQ(m.clip->requests[0].size, Size(128, 96));
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_TRUE(pixelNear(image, 10, 24, Qt::white, 1));
    EXPECT_TRUE(pixelNear(image, 54, 24, Qt::black, 1));
    EXPECT_NE(Orbel::Imaging::describe(*m.session->lastImageModel).find("scale=0.5"), std::string::npos);

    // 640 x 480 asks the clip tree for 1280 x 960.
    m.exporter.generateImageModelForTime(MEDIA_TIME_ZERO, Rectangle(0, 0, 1280, 960), m.session);
    // The rectangle passed here is already the enlarged one. The session's super-sample count of 2
    // is still set, yet it is not applied a second time.
    EXPECT_EQ(m.clip->requests.back().size, Size(1280, 960));
    EXPECT_EQ(m.session->masterScale(), 2.0f);
}

TEST(ExporterTest, AnOutputOfAnotherShapeReceivesTheFrameStretched)
{
    Movie m = movie(16.0f / 9.0f, Color::black(), Color::green());
    m.exporter.generateImageModelForTime(MEDIA_TIME_ZERO, Rectangle(0, 0, 720, 480), m.session);
    ASSERT_EQ(m.clip->requests.size(), 1u);
    // The width is kept and the height follows from the movie's shape: 720 * 9 / 16 = 405. The
    // stretch to 480 rows comes afterwards.
    EXPECT_EQ(m.clip->requests[0].size, Size(720, 405));

    // No bars: the whole output is the clip's colour.
    const QImage image = frame(m, 0.0f, 0.1f, Size(72, 48));
    // 72 * 9 / 16 = 40.5: the height is passed on as a fraction, not rounded to whole rows.
    EXPECT_EQ(m.clip->requests.back().size, Size(72, 40.5f));
    for (const QPoint& p : {QPoint(36, 0), QPoint(36, 24), QPoint(36, 47), QPoint(0, 0), QPoint(71, 47)})
        EXPECT_TRUE(pixelNear(image, p.x(), p.y(), Qt::green, 1)) << p.x() << "," << p.y();
}

TEST(ExporterTest, MasterScaleIsTheRenderHeightOver480)
{
    Movie m = movie(16.0f / 9.0f, Color::black());
    frame(m, 0.0f, 0.1f, Size(192, 108));
    // 108 / 480 = 0.225, which a float cannot hold exactly, hence the tolerant comparison; 1080 /
    // 480 = 2.25 is exact.
    EXPECT_FLOAT_EQ(m.session->masterScale(), 0.225f);
    m.exporter.generateImageModelForTime(MEDIA_TIME_ZERO, Rectangle(0, 0, 1920, 1080), m.session);
    EXPECT_EQ(m.session->masterScale(), 2.25f);
    // The clip already sees the new scale, so it must be set in the session before the clip tree
    // is asked.
    EXPECT_EQ(m.clip->requests.back().masterScale, 2.25f);
}

TEST(ExporterTest, ABackgroundWithoutAlphaIsTransparentWhite)
{
    // Compares cache signatures instead of pixels: two backgrounds with equal signatures produce
    // the same prepared model.
    const auto signatureOver = [](const Color& background) {
        Movie m = movie(4.0f / 3.0f, background);
        const auto raw = m.exporter.generateImageModelForTime(MEDIA_TIME_ZERO, Rectangle(0, 0, 40, 30), m.session);
        return m.exporter.preparedImageModel(raw, MEDIA_TIME_ZERO, Rectangle(0, 0, 40, 30), m.session)
            ->cacheSignature();
    };
    const auto transparentWhite = signatureOver(Color::transparentWhite());
    EXPECT_TRUE(transparentWhite.compare(signatureOver(Color(0, 0, 0, 0))));
    // An alpha of 0.00009 still counts as none, and the red is dropped with it.
    EXPECT_TRUE(transparentWhite.compare(signatureOver(Color(1, 0, 0, 0.00009f))));
    EXPECT_FALSE(transparentWhite.compare(signatureOver(Color(0, 0, 0, 0.5f))));

    Movie m = movie(4.0f / 3.0f, Color::black());
    // Without a raw model there is nothing to prepare, and the result is empty even over an opaque
    // background.
    EXPECT_FALSE(m.exporter.preparedImageModel({}, MEDIA_TIME_ZERO, Rectangle(0, 0, 40, 30), m.session));
}

// Four samples from 0.7 to 1.5 are 0.2 apart: 0.7 and 0.9 show the clip, 1.1 and 1.3 do not. Over
// black that gives half of 255, rounded to 128. Over nothing the colour stays full white and the
// alpha alone drops to 128, so missing samples must not darken the colour. The still cases allow
// no rounding loss at all.
TEST(ExporterTest, AveragedSamplesKeepAStillFrameAndCountMissingPicturesAsTransparent)
{
    struct Case {
        const char* name;
        Color background;
        float lower;
        float upper;
        QColor expected;
    };
    // The clip lasts 1 s: samples past its end show nothing of it.
    const Case cases[] = {
        {"still white over black", Color::black(), 0.0f, 0.1f, QColor(255, 255, 255, 255)},
        {"still white over nothing", Color::transparentWhite(), 0.0f, 0.1f, QColor(255, 255, 255, 255)},
        {"half the samples over black", Color::black(), 0.7f, 1.5f, QColor(128, 128, 128, 255)},
        {"half the samples over nothing", Color::transparentWhite(), 0.7f, 1.5f, QColor(255, 255, 255, 128)},
    };
    for (const Case& c : cases) {
        Movie m = movie(4.0f / 3.0f, c.background, Color::white(), 1.0f, 1.0f);
        m.session->setUnsignedIntValue(4, Keys::MotionBlurSampleCount);
        const QImage image = frame(m, c.lower, c.upper, Size(32, 24));
        ASSERT_EQ(image.size(), QSize(32, 24)) << c.name;
        for (const QPoint& p : {QPoint(0, 0), QPoint(16, 12), QPoint(31, 23)})
            EXPECT_TRUE(pixelNear(image, p.x(), p.y(), c.expected, 0)) << c.name;
        EXPECT_TRUE(m.session->lastImageModel) << c.name;
    }
}

TEST(ExporterTest, AFrameAskedBottomRowFirstIsTheFrameTurnedOverAndItsLastModelStandsUpright)
{
    for (const unsigned int samples : {1u, 4u}) {
        SCOPED_TRACE(samples);
        // Blue over the lower left quarter, on red; the clip ends before the last sample, so they differ.
        Movie m = movie(4.0f / 3.0f, Color::red(), Color::blue(), 0.5f, 1.0f);
        // A patch at the bottom makes the picture differ from its mirror image; a full-height one
        // would look the same turned over.
        m.clip->heightCoverage = 0.25f;
        m.session->setUnsignedIntValue(samples, Keys::MotionBlurSampleCount);
        // QImage::copy is deep, so these reference pixels stay as they are whatever the second
        // render does with its buffers.
        const QImage upright = frame(m, 0.9f, 1.1f, Size(32, 24)).copy();
        // One sample at 0.9 is plain blue. Four samples lie 0.05 apart, and three of them show
        // blue against one of red: 255 * 3/4 = 191 blue and 255 / 4 = 64 red.
        ASSERT_TRUE(pixelNear(upright, 4, 22, samples == 1 ? QColor(Qt::blue) : QColor(64, 0, 191), 1));
        const auto turned =
            m.exporter.imageForTimeInterval(TimeInterval(MediaTime(0.9f), MediaTime(1.1f)), Size(32, 24), m.session,
                                            Orbel::Imaging::RowOrder::BottomRowFirst);
        ASSERT_TRUE(turned);
        // Mirrored vertically, not horizontally: the row order changes while each row keeps its
        // pixels.
        EXPECT_EQ(Orbel::Imaging::getQImage(turned), upright.mirrored(false, true));
        ASSERT_TRUE(m.session->lastImageModel);
        // The row order affects the returned image, not the model left in the session, which must
        // match the upright frame.
        EXPECT_EQ(Orbel::Imaging::getQImage(m.session->lastImageModel->image()), upright);
    }
}
