#pragma once
// A shown document window over two photos, its player on a clock that stands still (a playback starts
// without waiting), and a record of the messages the window's views hear, in order.
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Playback/PlayerClock.h"
#include "Selection/SelectionSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace Kinemora::Testing {

class StillClock : public Orbel::MotionFramework::PlayerClock {
public:
    TimePoint now() override { return m_now; }
    void sleepFor(Duration duration) override { m_now += duration; }

private:
    TimePoint m_now{Duration(1000000)};
};

class PlaybackWindowTest : public SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        first = photoWithKeyFrames("A", 3);
        second = photoWithKeyFrames("B", 2);
        track = addPhotoTrack("(A) 1 (B)");
        window = new DocumentWindow(model);
        window->show();
        window->player()->setClock(std::make_shared<StillClock>());
    }

    void TearDown() override
    {
        delete window;
        SelectionTest::TearDown();
    }

    Selection& shown() { return *window->selection(); }

    // From now on `heard` collects "<view> <message>" of every place of the window.
    void listenToViews()
    {
        QObject::connect(window, &DocumentWindow::previewUpdated, window, [this] { heard << "preview updateModel"; });
        QObject::connect(window, &DocumentWindow::editorTold, window,
                         [this](const QString& editor, const QString& message) { heard << editor + " " + message; });
        QObject::connect(window, &DocumentWindow::timelineTold, window,
                         [this](const QString& message) { heard << "timeline " + message; });
        QObject::connect(window, &DocumentWindow::timelineRulerRepainted, window,
                         [this] { heard << "timeline ruler repaint"; });
        QObject::connect(window, &DocumentWindow::trackRulerRepainted, window,
                         [this] { heard << "track ruler repaint"; });
        QObject::connect(window, &DocumentWindow::inspectorTold, window,
                         [this](const QString& message) { heard << "inspector " + message; });
        QObject::connect(window, &DocumentWindow::keyFrameViewTold, window,
                         [this](const QString& message) { heard << "key frames " + message; });
    }

    // How often the view heard the message since the last clearing.
    int count(const QString& entry) const { return int(heard.count(entry)); }

    std::shared_ptr<NewMotionPath> first;
    std::shared_ptr<NewMotionPath> second;
    boost::shared_ptr<PhotoDocumentTrack> track;
    DocumentWindow* window = nullptr;
    QStringList heard;
};

} // namespace Kinemora::Testing
