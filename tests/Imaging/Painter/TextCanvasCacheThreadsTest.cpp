// The render threads draw titles through the one cache of text canvases: threads that draw the same and
// different texts at once each get their own text's pixels.
#include "Imaging/Painter/GraphicsContext.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Imaging/Painter/Shadow.h"
#include "Imaging/Painter/TextCanvasCache.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>
#include <thread>
#include <vector>

namespace {

// The text of one thread's titles, drawn with a blurred shadow on a small frame.
QImage drawnTitle(int index)
{
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::makeFont(QFont("DejaVu Sans", 18));
    attributes.hasFont = true;
    attributes.color = Orbel::Graphics::Color(1, 1, 1, 1);
    attributes.hasColor = true;
    // Only three texts occur, so indices 3 apart share one: 1, 4 and 7 all draw "Title 1".
    const Orbel::Graphics::AttributedString text(Orbel::Foundation::String(L"Title " + std::to_wstring(index % 3)),
                                                 attributes);
    auto shadow = boost::make_shared<Orbel::Imaging::Shadow>();
    shadow->m_offset[0] = 1;
    shadow->m_offset[1] = -1;
    shadow->m_blur = 2;
    QImage image(240, 135, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the context first and then its painter, before the image is
        // returned.
        QPainter painter(&image);
        const auto context = Orbel::Imaging::makeGraphicsContextForQPainter(&painter);
        context->drawText(text, {240, 135}, {20, 30}, shadow, {}, {}, {});
    }
    return image;
}

TEST(TextCanvasCacheThreads, ThreadsDrawingTitlesAtOnceEachGetTheirOwnText)
{
    Orbel::Imaging::TextCanvasCache::shared().clear();
    std::vector<QImage> expected;
    for (int index = 0; index < 3; ++index)
        expected.push_back(drawnTitle(index));
    // The threads start with nothing kept, so they meet on adding canvases as well as on finding
    // them.
    Orbel::Imaging::TextCanvasCache::shared().clear();

    // In their first round the four threads draw titles 0, 1, 2 and 0, so the same text and
    // different ones are asked for together.
    constexpr int threadCount = 4;
    constexpr int drawings = 6;
    // Sized before any thread starts, so the outer vector never moves. Each thread appends only to
    // its own inner vector, which needs no lock.
    std::vector<std::vector<QImage>> results(threadCount);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < threadCount; ++thread) {
        // The thread number is captured by value because the loop goes on changing it, and the
        // results by reference, since they outlive the threads joined below.
        threads.emplace_back([thread, &results] {
            for (int drawing = 0; drawing < drawings; ++drawing)
                results[std::size_t(thread)].push_back(drawnTitle(thread + drawing));
        });
    }
    // The results are read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int thread = 0; thread < threadCount; ++thread) {
        // Repeats the index the thread drew with: thread 3, drawing 4 is index 7, so it must equal
        // title 1.
        for (int drawing = 0; drawing < drawings; ++drawing)
            EXPECT_TRUE(results[std::size_t(thread)][std::size_t(drawing)]
                        == expected[std::size_t((thread + drawing) % 3)])
                << "thread " << thread << ", drawing " << drawing;
    }
    Orbel::Imaging::TextCanvasCache::shared().clear();
}

} // namespace
