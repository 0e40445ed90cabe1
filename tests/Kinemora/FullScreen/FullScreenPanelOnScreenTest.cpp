// The full-screen window and its floating panel as a user works them: Space and Escape in either, Loop,
// the panel's timer and place, the slider, Beginning and the time, and what the screen shows. The
// screenshot is kept in <build>/test-artifacts/full-screen/.
#include "Kinemora/FullScreen/FullScreenSettings.h"
#include "Kinemora/FullScreen/HUDWindow.h"
#include "Kinemora/Preview/PreviewGLWidget.h"

#include "FullScreenSupport.h"
#include "Support/ScreenCapture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace Kinemora::Testing {
namespace {

using Orbel::MotionFramework::Player;

// The time as the label writes it: the system's decimal point ("5.20" in the C locale).
QString timeText(const char* text)
{
    // Every full stop is replaced and colons stay, so "1:05.20" becomes "1:05,20" where the
    // decimal sign is a comma.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

using FullScreenPanel = FullScreenTest;

TEST_F(FullScreenPanel, SpaceTogglesAndEscapeInTheWindowOrThePanelEndsEverything)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 2);
    for (const bool inPanel : {false, true}) {
        SCOPED_TRACE(inPanel ? "in the panel" : "in the window");
        // Escape leads to the window's deletion, so it is held by a pointer that turns null by
        // itself.
        QPointer<FullScreenPreviewView> window = openOnSteppedClock(document, 1.0f);
        // This copy keeps the player alive after the window is gone, so its state can still be
        // read. It is also the one owner that the count at the end of the round expects.
        const std::shared_ptr<Player> player = window->player();
        window->playPausePressed();
        ASSERT_TRUE(player->isPlaying());
        QPointer<FullScreenPreviewController> panel = openPanel(window);
        ASSERT_TRUE(panel);
        QPointer<MouseMoveEventHandler> windowFilter = window->mouseMoveHandler();
        QPointer<MouseMoveEventHandler> panelFilter = panel->mouseMoveHandler();
        QWidget* keys = inPanel ? static_cast<QWidget*>(panel) : window.data();

        // The movie is playing, so the first Space pauses it. The button names what its next press
        // would do, hence "Play" while paused.
        QTest::keyClick(keys, Qt::Key_Space);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(panel->playPauseButton()->text(), "Play");
        QTest::keyClick(keys, Qt::Key_Space);
        EXPECT_TRUE(player->isPlaying());
        EXPECT_EQ(panel->playPauseButton()->text(), "Pause");

        QTest::keyClick(keys, Qt::Key_Escape);
        EXPECT_FALSE(player->isPlaying());
        // The window no longer hears moves: none opens a panel while it waits to be deleted.
        ASSERT_TRUE(window);
        // Hiding happens at once but deletion waits for the event loop, which has not run since
        // the key press. The move below is sent in that gap.
        EXPECT_FALSE(window->isVisible());
        moveMouseOver(window->preview());
        EXPECT_FALSE(window->controller());
        EXPECT_TRUE(waitRunning([&] { return !window && !panel && !windowFilter && !panelFilter; }));
        // The window gave its player back (a step already queued lets go of it when it has run).
        EXPECT_TRUE(waitRunning([&] { return player.use_count() == 1; }));
    }
}

TEST_F(FullScreenPanel, LoopRestartsAtZeroAtOnceElseTheLastFrameStaysAndOnlyTheEndLoops)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 1);
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "Loop" : "no Loop");
        // The first round leaves the setting on, so it is reset to make both rounds start with an
        // unchecked box.
        FullScreenSettings::setLoops(false);
        FullScreenPreviewView* window = openOnSteppedClock(document, 0.0f);
        const std::shared_ptr<Player> player = window->player();
        const float length = player->duration().seconds();
        ASSERT_GT(length, 1.0f);
        FullScreenPreviewController* panel = openPanel(window);
        ASSERT_TRUE(panel);
        // The box writes the setting at once; the next panel reads it.
        EXPECT_FALSE(panel->loopCheckBox()->isChecked());
        // A check box ignores clicks in the empty space beyond its label, where the widget's
        // centre may lie, so the click goes near its left edge.
        QTest::mouseClick(panel->loopCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        EXPECT_TRUE(FullScreenSettings::loops());
        // The second click takes the box from checked back to unchecked, so this round shows that
        // switching off is stored too.
        if (!loop)
            QTest::mouseClick(panel->loopCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        EXPECT_EQ(FullScreenSettings::loops(), loop);
        panel->close();
        // Opening again before the old panel is gone would hand back that same panel, and nothing
        // would be read anew.
        ASSERT_TRUE(waitRunning([&] { return !window->controller(); }));
        panel = openPanel(window);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->loopCheckBox()->isChecked(), loop);

        // Declared before the connection and so destroyed after it: the slot never writes to a
        // list that is gone. A false entry is a stop by the user, a true one the end of the movie.
        std::vector<bool> ends;
        boost::signals2::scoped_connection ended =
            player->playbackEndedSignal.connect([&](const std::shared_ptr<Player>&, bool end) { ends.push_back(end); });
        // Space and the button stop without looping.
        window->playPausePressed();
        ASSERT_TRUE(player->isPlaying());
        QTest::keyClick(window, Qt::Key_Space);
        EXPECT_FALSE(player->isPlaying());
        window->playPausePressed();
        QTest::mouseClick(panel->playPauseButton(), Qt::LeftButton);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(ends, std::vector<bool>({false, false}));

        // The end of the movie.
        window->playPausePressed();
        ASSERT_TRUE(player->isPlaying());
        // The clock has stood still until now, so play time is still 0 and this step passes the
        // end by half a second.
        clock->advance(length + 0.5f);
        ASSERT_TRUE(waitRunning([&] { return ends.size() == 3; }));
        EXPECT_TRUE(ends.back());
        // The overshoot is not carried over: a looping player stands at 0 and not at 0.5, and one
        // without Loop stands at the movie's length.
        if (loop) {
            EXPECT_TRUE(player->isPlaying());
            EXPECT_FLOAT_EQ(player->playTime().seconds(), 0.0f);
            EXPECT_EQ(panel->playPauseButton()->text(), "Pause");
        } else {
            EXPECT_FALSE(player->isPlaying());
            EXPECT_FLOAT_EQ(player->playTime().seconds(), length);
            EXPECT_EQ(panel->playPauseButton()->text(), "Play");
            EXPECT_TRUE(window->isVisible());
        }
        // Deleted here so that the next round does not start with this window still open.
        delete window;
    }
}

TEST_F(FullScreenPanel, ThePanelOpensWhereItWasClosedAndItsTimerWaitsWhileThePointerIsOverIt)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 1);
    FullScreenSettings::setControllerPosition(QPoint(120, 90));
    FullScreenPreviewView* window = openOnSteppedClock(document, 0.0f);
    QPointer<FullScreenPreviewController> panel = openPanel(window);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pos(), QPoint(120, 90));
    EXPECT_TRUE(panel->isFloating());
    // An exact comparison works because Qt keeps opacity in 255ths: 0.6 x 255 is 153, and 153 /
    // 255 gives 0.6 again.
    EXPECT_EQ(panel->windowOpacity(), 0.6);
    // A second move keeps the one panel.
    moveMouseOver(window->preview(), QPoint(300, 300));
    EXPECT_EQ(window->controller(), panel.data());

    QTimer* timer = panel->closeTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 5000);
    // Sent directly and handled before sendEvent returns, so the timer can be checked on the next
    // line without moving a real pointer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(panel, &enter);
    EXPECT_FALSE(timer->isActive());
    // A move over a child of the panel must not restart the countdown while the pointer is still
    // inside.
    moveMouseOver(panel->slider());
    EXPECT_FALSE(timer->isActive());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel, &leave);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5000);

    // Fired by the test: the panel closes, saves its place and is deleted.
    panel->move(300, 200);
    // The window system may apply a move later, and the place saved on closing has to be the new
    // one.
    ASSERT_TRUE(waitRunning([&] { return panel->pos() == QPoint(300, 200); }));
    // A zero interval fires on the next pass of the event loop, which spares the test the five
    // seconds.
    timer->start(0);
    ASSERT_TRUE(waitRunning([&] { return !panel; }));
    EXPECT_FALSE(window->controller());
    EXPECT_EQ(FullScreenSettings::controllerPosition(), QPoint(300, 200));
    // The next move opens a new one there, showing the player's state.
    window->playPausePressed();
    panel = openPanel(window);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pos(), QPoint(300, 200));
    // Playback began while no panel existed, so the new one must take its label from the player
    // and not from a change it could have heard.
    EXPECT_EQ(panel->playPauseButton()->text(), "Pause");
    // Its close box closes only the panel.
    auto* bar = qobject_cast<HUDWindowTitleBar*>(panel->titleBarWidget());
    ASSERT_TRUE(bar);
    QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(waitRunning([&] { return !panel; }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->player()->isPlaying());
}

TEST_F(FullScreenPanel, SliderBeginningAndTheTimeMoveThePicture)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 3);
    FullScreenPreviewView* window = openOnSteppedClock(document, 2.0f);
    const std::shared_ptr<Player> player = window->player();
    FullScreenPreviewController* panel = openPanel(window);
    ASSERT_TRUE(panel);
    QSlider* slider = panel->slider();
    // The slider counts whole tenths of a second and the rest is cut off: a movie of 12.34 seconds
    // would give 123.
    EXPECT_EQ(slider->maximum(), int(player->duration().seconds() * 10));
    window->playPausePressed();
    ASSERT_TRUE(player->isPlaying());
    // The clock is not advanced, so 2.0 seconds stays at 20 even while playing.
    EXPECT_EQ(slider->value(), 20);

    // Pressing the slider stops; moving it moves the player in tenths of a second.
    emit slider->sliderPressed();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(panel->playPauseButton()->text(), "Play");
    slider->setValue(52);
    EXPECT_FLOAT_EQ(player->playTime().seconds(), 5.2f);
    EXPECT_EQ(panel->timeLabel()->text(), timeText("5.20"));
    // A slider's single step is 1 unless set otherwise, here a tenth of a second: 52 becomes 53
    // and 5.2 becomes 5.3.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FLOAT_EQ(player->playTime().seconds(), 5.3f);
    EXPECT_EQ(slider->value(), 53);

    // The time as the label shows it.
    const struct {
        // Minutes and hours appear only when needed, and the parts after the first are padded to
        // two digits: 3605.2 is 1 hour, 0 minutes and 5.2 seconds, so "1:00:05.20".
        float seconds;
        const char* text;
    } times[] = {{5.2f, "5.20"}, {65.2f, "1:05.20"}, {3605.2f, "1:00:05.20"}, {0.0f, "0.00"}};
    for (const auto& time : times) {
        panel->setPlayTime(time.seconds);
        EXPECT_EQ(panel->timeLabel()->text(), timeText(time.text)) << time.seconds;
    }
    // Telling the panel a time changes only what it displays; the player is still where the
    // slider's step left it.
    EXPECT_FLOAT_EQ(player->playTime().seconds(), 5.3f);

    // Beginning while playing: stopped, Play, the first frame.
    window->playPausePressed();
    ASSERT_TRUE(player->isPlaying());
    QTest::mouseClick(panel->beginningButton(), Qt::LeftButton);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(panel->playPauseButton()->text(), "Play");
    EXPECT_FLOAT_EQ(player->playTime().seconds(), 0.0f);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(panel->timeLabel()->text(), timeText("0.00"));
    // Stop ends full-screen playback.
    QPointer<FullScreenPreviewView> kept(window);
    // The raw window pointer must not be used after this click, so the wait looks at the guarded
    // one.
    QTest::mouseClick(panel->stopButton(), Qt::LeftButton);
    EXPECT_TRUE(waitRunning([&] { return !kept; }));
}

TEST_F(FullScreenPanel, TheScreenShowsThePlayersFrameUnderThePanelWithItsTitleBarAndRoundedCorners)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 2);
    FullScreenSettings::setControllerPosition(QPoint(200, 150));
    FullScreenSettings::setLoops(true);
    FullScreenPreviewView* window = openOnSteppedClock(document, 2.0f);
    const std::shared_ptr<Player> player = window->player();
    PreviewView* preview = window->preview();
    EXPECT_EQ(window->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(preview->size(), window->size());

    // The picture is the player's frame, once the photos have loaded and it stands still.
    const Orbel::geometry::Rectangle movie = preview->movieRectangle();
    // The movie's rectangle is measured from the bottom and a QRect from the top, so the vertical
    // axis is flipped. In a view 800 high, a movie at y 0 with height 700 gets its top at 800 -
    // 700 = 100.
    const QRect inside(qRound(movie.origin.x()), preview->height() - qRound(movie.origin.y() + movie.size.height),
                       qRound(movie.size.width), qRound(movie.size.height));
    QImage expected;
    // Two pictures in a row must be equal, so at least two are drawn, the first being compared
    // with an empty image. The colour count keeps a plain picture, unchanged only because no photo
    // has loaded yet, from passing.
    ASSERT_TRUE(waitRunning([&] {
        const QImage previous = expected;
        expected = playerPicture(*player, preview->size(), movie);
        return previous == expected && coloursIn(expected, inside) > 50;
    }));
    // Draws immediately, so the buffer read next holds the settled frame.
    preview->glWidget()->repaint();
    const QImage frame = preview->glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 4)
        for (int x = inside.left(); x <= inside.right(); x += 4) {
            const QRgb a = frame.pixel(x, y), b = wanted.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // Counts the sampled points, every fourth pixel each way with the remainder rounded up: a
    // height of 10 is read at 0, 4 and 8, and (10 + 3) / 4 is 3. Dividing by three channels as
    // well gives the mean difference per channel, which may reach 2 out of 255.
    const int probes = ((inside.height() + 3) / 4) * ((inside.width() + 3) / 4);
    EXPECT_LE(difference / (3.0 * probes), 2.0);

    // Taken before the panel opens, for comparing the corner later. The player is paused, so the
    // picture beneath does not change in between.
    const QImage withoutPanel = grabbedScreen();
    FullScreenPreviewController* panel = openPanel(window);
    ASSERT_TRUE(panel);
    QWidget* bar = panel->titleBarWidget();
    QImage shown;
    // The panel is drawn once its buttons' text shows on black.
    waitRunning([&] {
        shown = grabbedScreen();
        return coloursIn(shown, screenArea(*panel->widget())) > 8;
    });
    // Saved ahead of the checks, so the path in a failure message leads to the picture that was
    // tested.
    const QString file = keptAsArtifact(shown, QStringLiteral("full-screen"), QStringLiteral("window-with-panel.png"));
    const QPoint barCorner = bar->mapToGlobal(QPoint(0, 0));
    const int half = bar->height() / 2;
    // The title bar has two flat shades: this point lies 3 pixels below its top edge, the next one
    // 3 pixels below its middle.
    EXPECT_EQ(QColor(shown.pixel(barCorner + QPoint(bar->width() - 12, 3))), QColor(64, 64, 64)) << file.toStdString();
    EXPECT_EQ(QColor(shown.pixel(barCorner + QPoint(bar->width() - 12, half + 3))), QColor(46, 46, 46))
        << file.toStdString();
    // The panel's top-left corner is cut away: the picture shows through.
    const QPoint corner = panel->mapToGlobal(QPoint(0, 0));
    // The mask uses the panel's own coordinates. The second point, halfway along the top edge,
    // shows that the corner is cut and not the whole edge.
    EXPECT_FALSE(panel->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(panel->mask().contains(QPoint(panel->width() / 2, 1)));
    EXPECT_EQ(shown.pixel(corner), withoutPanel.pixel(corner)) << file.toStdString();
    EXPECT_NE(QColor(shown.pixel(corner)), QColor(64, 64, 64)) << file.toStdString();
}

} // namespace
} // namespace Kinemora::Testing
