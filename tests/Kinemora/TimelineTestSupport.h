#pragma once
// A shown document window over a document of its own, so the document tells the window (and so the
// timeline) of every change of its tracks; photo tracks written as text (PhotoTrackSupport.h), titles
// and sounds put on tracks of their own.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "Selection/SelectionSupport.h"
#include "Support/WaitUntil.h"
#include "TitleClipTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

namespace Kinemora::Testing {

class TimelineWindowTest : public SelectionTest {
protected:
    void TearDown() override
    {
        closeWindow();
        SelectionTest::TearDown();
    }

    // The window goes with its document; `model` becomes a new document without window.
    void closeWindow()
    {
        model = newDocument();
        delete window;
        window = nullptr;
        timeline = nullptr;
        fixture = PhotoTrackFixture();
    }

    // `model` becomes the window's document.
    void showWindow(int width = 1280, int height = 800)
    {
        window = new DocumentWindow(nullptr);
        model = window->documentModel();
        window->resize(width, height);
        window->show();
        QApplication::processEvents();
        timeline = window->timelineView();
    }

    // Fixtures whose files are nowhere get the window's question about missing media after its first
    // show, and the question takes the window's place as the active one, which enables the commands and
    // receives them. A check of that needs the question answered and the window active again. On a loaded
    // machine the look (200 ms after the show) can come before the test has built its document: then it
    // finds nothing and asks nothing.
    void answerMissingMediaQuestion()
    {
        ASSERT_TRUE(
            waitUntil([this] { return !ApplicationTest::visibleMessageBoxes().isEmpty() || window->missingMedia(); }));
        if (!ApplicationTest::visibleMessageBoxes().isEmpty()) {
            QMessageBox* question = ApplicationTest::visibleMessageBoxes().first();
            ASSERT_TRUE(ApplicationTest::describe(question).startsWith(QLatin1String("Missing Media|")));
            ApplicationTest::click(question, QMessageBox::No);
        }
        window->activateWindow();
        ASSERT_TRUE(waitUntil([this] { return QApplication::activeWindow() == window; }));
    }

    // After the document was built: the window brings its views up to date.
    void documentChanged()
    {
        window->documentModelChanged();
        QApplication::processEvents();
    }

    float viewportWidth() const { return float(window->timelineScrollArea()->viewport()->width()); }
    float viewportHeight() const { return float(window->timelineScrollArea()->viewport()->height()); }
    float duration() const { return model->motionModel()->totalDuration(); }
    int scrollX() const { return window->timelineScrollArea()->horizontalScrollBar()->value(); }

    std::shared_ptr<Orbel::MotionFramework::NewTitleClip> putTitle(const boost::shared_ptr<ObjectDocumentTrack>& track,
                                                                   float start, float seconds)
    {
        using Orbel::MotionFramework::MediaTime;
        const auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
            TitleTest::titleText(L"Harbour"), Orbel::geometry::Point(0.5f, 0.5f), MediaTime(seconds), MediaTime(0.0f),
            MediaTime(0.0f));
        track->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(start));
        return title;
    }

    std::shared_ptr<Orbel::MotionFramework::NewAudioClip> putSound(const boost::shared_ptr<AudioDocumentTrack>& track,
                                                                   float start)
    {
        const auto clip = std::make_shared<Orbel::MotionFramework::NewAudioClip>();
        track->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 0, 0),
                                         Orbel::MotionFramework::MediaTime(start));
        return clip;
    }

    DocumentWindow* window = nullptr;
    TimelineView* timeline = nullptr;
};

} // namespace Kinemora::Testing
