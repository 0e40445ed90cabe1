// A long import on the X display as a user meets it: the progress box takes a key sent through the X server
// while photos are still coming in, and stays open (the key is Escape); a click sent to the document window
// meanwhile reaches nothing, and the import's selection is what remains. The events go through the server as
// a person's would, from a connection of the test's own. The screen's pixels are kept in
// <build>/test-artifacts/document-window/.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "MediaFileSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>

using namespace Kinemora::Testing;

namespace {

using ImportProgressOnScreen = ApplicationTest::WindowTest;

constexpr int ImportedPhotos = 600;
// The evdev key codes of the X server's keyboard.
constexpr xcb_keycode_t EscapeKeyCode = 9;
constexpr xcb_keycode_t ShiftKeyCode = 50;

// A connection of the test's own to the X server, which sends key presses and clicks to windows as the
// server delivers a person's.
class XInput {
public:
    XInput()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~XInput() { xcb_disconnect(m_connection); }
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool connected() const { return m_root != XCB_NONE; }

    void key(const QWidget& window, xcb_keycode_t code)
    {
        for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = code;
            event.root = m_root;
            event.event = xcb_window_t(window.winId());
            event.same_screen = 1;
            send(event.event, type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE, event);
        }
    }

    void click(const QWidget& window, QPoint at)
    {
        const QPoint onScreen = window.mapToGlobal(at);
        for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t event{};
            event.response_type = type;
            event.detail = 1;
            event.root = m_root;
            event.event = xcb_window_t(window.winId());
            event.root_x = std::int16_t(onScreen.x());
            event.root_y = std::int16_t(onScreen.y());
            event.event_x = std::int16_t(at.x());
            event.event_y = std::int16_t(at.y());
            event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            event.same_screen = 1;
            send(event.event, type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS : XCB_EVENT_MASK_BUTTON_RELEASE,
                 event);
        }
    }

private:
    template <typename Event>
    void send(xcb_window_t window, std::uint32_t mask, const Event& event)
    {
        static_assert(sizeof(Event) == 32, "X events are 32 bytes");
        xcb_send_event(m_connection, 0, window, mask, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
};

// What input reaches the box and the document window, seen before any widget.
class InputWatch : public QObject {
public:
    explicit InputWatch(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~InputWatch() override { qApp->removeEventFilter(this); }

    QPointer<QDialog> box;
    int boxKeyAtFile = -1; // the box's count of files in when its first key came
    int windowKeys = 0;
    int windowPresses = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::KeyPress && box && widget->window() == box.data() && boxKeyAtFile < 0)
            boxKeyAtFile = box->findChild<QProgressBar*>()->value();
        if (widget->window() == m_window) {
            windowKeys += event->type() == QEvent::KeyPress;
            windowPresses += event->type() == QEvent::MouseButtonPress;
        }
        return false;
    }

private:
    QWidget* m_window;
};

QDialog* shownImportBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("importProgress") && widget->isVisible() && widget->windowHandle()
            && widget->windowHandle()->isExposed())
            return qobject_cast<QDialog*>(widget);
    return nullptr;
}

TEST_F(ImportProgressOnScreen, TheBoxAnswersDuringALongImportAndTheWindowTakesNoInput)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder folder;
    const QString first = folder.filePath("photo-0000.png");
    ASSERT_TRUE(writePicture(first, QSize(64, 48)));
    QStringList files{first};
    XInput input;
    ASSERT_TRUE(input.connected());

    auto* window = new DocumentWindow(nullptr);
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    QWidget* timeline = window->timelineView();
    const QPoint onTimeline = timeline->mapTo(window, timeline->rect().center());

    // A fast build can import the photos before the box has shown twice: the import is made longer until the
    // box shows with most of it still to come. The key and the click go then, so they come in while it runs.
    InputWatch watch(window);
    QImage shown;
    bool openAfterKey = false;
    int imported = 0;
    for (int round = 0; round < 4 && shown.isNull(); ++round) {
        imported = ImportedPhotos << round;
        while (files.size() < imported) {
            files.append(folder.filePath(QStringLiteral("photo-%1.png").arg(files.size(), 5, 10, QChar('0'))));
            ASSERT_TRUE(QFile::copy(first, files.back()));
        }
        watch.box = nullptr;
        watch.boxKeyAtFile = -1;
        bool sent = false;
        // Runs inside the import, from the box's turns of the event loop.
        QTimer poke;
        poke.setInterval(10);
        QObject::connect(&poke, &QTimer::timeout, [&] {
            if (!sent) {
                QDialog* box = shownImportBox();
                if (box && box->findChild<QProgressBar*>()->value() < imported * 6 / 10) {
                    watch.box = box;
                    input.key(*box, EscapeKeyCode);
                    input.click(*window, onTimeline);
                    sent = true;
                }
            } else if (watch.box && watch.boxKeyAtFile >= 0 && shown.isNull()) {
                openAfterKey = watch.box->isVisible();
                shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            }
        });
        poke.start();
        window->processFiles(files.mid(0, imported), nullptr, 0);
        poke.stop();
    }

    // Input sent after the import comes after the earlier input: once the window has this key, whatever
    // the server held back has been delivered too.
    input.key(*window, ShiftKeyCode);
    ASSERT_TRUE(waitUntil([&] { return watch.windowKeys > 0; }));

    ASSERT_FALSE(shown.isNull()) << "the box showed and took its key while the import ran";
    const QString file =
        keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("import-progress.png"));
    EXPECT_GE(watch.boxKeyAtFile, 0);
    EXPECT_LT(watch.boxKeyAtFile, imported) << "the key was answered before the import ended";
    EXPECT_TRUE(openAfterKey) << "Escape leaves the box open until the import ends";
    EXPECT_FALSE(watch.box) << "the box goes with the import";
    EXPECT_EQ(watch.windowPresses, 0) << "the click on the document window reached nothing";
    EXPECT_EQ(window->selection()->selectedSegments().size(), std::size_t(imported)) << file.toStdString();
    window->cleanDocument();
}

} // namespace
