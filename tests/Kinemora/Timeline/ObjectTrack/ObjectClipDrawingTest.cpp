// How a title or graphic looks on its track: a green (title) or blue (graphic) body running from its
// lower to its upper colour, darker when selected and then with black handles on both edges; the name
// on one line, left out on a track of 12 px or less. Drawn into an image with y upwards, as the timeline
// draws.
#include "Kinemora/Timeline/Tracks/ObjectClipDecorator.h"

#include "Timeline/ClipDrawingTestSupport.h"
#include "TitleClipTestSupport.h"

#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <cmath>

namespace {

using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewObjectClip;

class ObjectClipDrawingTest : public Kinemora::Testing::ClipDrawingTest {
protected:
    void SetUp() override
    {
        ClipDrawingTest::SetUp();
        track = model->addObjectTrack();
        // 10 s from 0.5 s on: from x 10 to x 210.
        title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(TitleTest::titleText(L"Harbour"),
                                                                       Orbel::geometry::Point(0.5f, 0.5f),
                                                                       MediaTime(10), MediaTime(0), MediaTime(0));
        title->setName(Orbel::Foundation::String(L"Harbour"));
        graphic = std::make_shared<Orbel::MotionFramework::GraphicClip>(
            Orbel::Foundation::String(L"Quay"),
            Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::String(L"/nowhere/quay.svg")),
            Orbel::geometry::Point(0.5f, 0.5f), 1.0f, MediaTime(10));
        track->compositedClip()->addClip(title, Rectangle(0, 0, 1, 1), MediaTime(0.5f));
        track->compositedClip()->addClip(graphic, Rectangle(0, 0, 1, 1), MediaTime(0.5f));
    }

    QImage drawn(const std::shared_ptr<NewObjectClip>& clip, bool selected, float height) const
    {
        ObjectClipDecorator decorator(track);
        return drawnBy(decorator, clip, track, selected, height);
    }
    // The colour over white of a half-transparent gradient from `low` to `high` at the fraction t up.
    static QColor overWhite(float lowR, float lowG, float lowB, float highR, float highG, float highB, float t)
    {
        const auto channel = [t](float a, float b) {
            return int(std::lround(255 * (0.5f * (a + (b - a) * t) + 0.5f)));
        };
        return QColor(channel(lowR, highR), channel(lowG, highG), channel(lowB, highB));
    }
    // Pixels of the label's row that differ from the body beside the label.
    static int labelPixels(const QImage& image, float y)
    {
        const QColor body = at(image, 30, y);
        int count = 0;
        for (int x = 60; x < 160; ++x)
            count += std::abs(darkness(at(image, x, y)) - darkness(body)) > 30;
        return count;
    }

    boost::shared_ptr<ObjectDocumentTrack> track;
    std::shared_ptr<Orbel::MotionFramework::NewTitleClip> title;
    std::shared_ptr<Orbel::MotionFramework::GraphicClip> graphic;
};

TEST_F(ObjectClipDrawingTest, TitlesAreGreenGraphicsBlueAndSelectedOnesDarker)
{
    struct Case {
        const char* what;
        bool isTitle;
        bool selected;
        float low[3];
        float high[3];
    };
    const Case cases[] = {
        {"a title", true, false, {0.7f, 1, 0.7f}, {0.7f, 0.8f, 0.7f}},
        {"a selected title", true, true, {0.1f, 1, 0.1f}, {0.4f, 0.6f, 0.4f}},
        {"a graphic", false, false, {0.7f, 0.7f, 1}, {0.7f, 0.7f, 0.8f}},
        {"a selected graphic", false, true, {0.1f, 0.1f, 1}, {0.4f, 0.4f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<NewObjectClip> clip = c.isTitle ? std::static_pointer_cast<NewObjectClip>(title)
                                                              : std::static_pointer_cast<NewObjectClip>(graphic);
        const QImage image = drawn(clip, c.selected, 20);
        for (const float y : {5.5f, 4 + 10.0f, 4 + 18.5f}) {
            SCOPED_TRACE(y);
            expectNear(at(image, 40, y),
                       overWhite(c.low[0], c.low[1], c.low[2], c.high[0], c.high[1], c.high[2], (y - 4) / 20));
        }
        // The two stretch handles, black, on the edges' middle; none on a clip that is not selected.
        for (const int x : {10, 210}) {
            const QColor handle = at(image, x + (x == 10 ? 1 : -1), 14);
            if (c.selected)
                EXPECT_GT(darkness(handle), 600) << x;
            else
                EXPECT_LT(darkness(handle), 300) << x;
        }
        EXPECT_EQ(at(image, 5, 14), QColor(Qt::white));
        EXPECT_EQ(at(image, 220, 14), QColor(Qt::white));
    }
}

TEST_F(ObjectClipDrawingTest, TheNameIsOneLineAndLeftOutOnATrackOf12PixelsOrLess)
{
    const QImage oneLine = drawn(title, false, 20);
    EXPECT_GT(labelPixels(oneLine, 14), 5);
    title->setName(Orbel::Foundation::String(L"  Harbour\n"));
    EXPECT_EQ(drawn(title, false, 20), oneLine);
    title->setName(Orbel::Foundation::String(L"Harbour\nQuay"));
    const QImage broken = drawn(title, false, 20);
    title->setName(Orbel::Foundation::String(L"Harbour Quay"));
    EXPECT_EQ(broken, drawn(title, false, 20));
    EXPECT_GT(labelPixels(drawn(title, false, 13), 10), 5);
    EXPECT_EQ(labelPixels(drawn(title, false, 12), 10), 0);
}

} // namespace
