#pragma once
// What the window and application tests share: a fixture that leaves no window, question or quit behind,
// the way to find and answer the message boxes the windows show, and menus' entries as text.
#include "TestBaseApplication.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QMenu;

namespace ApplicationTest {

// Closes every document window without questions, deletes what was closed and resets the application's
// test switches and quitting state.
void closeAllWindows();

// Deletes the widgets that asked to be deleted later.
void deleteClosedWidgets();

// The visible message boxes, oldest first.
QList<QMessageBox*> visibleMessageBoxes();

// Waits for one visible message box and returns it, or null.
QMessageBox* waitForMessageBox();

// Clicks the standard button of the box.
void click(QMessageBox* box, QMessageBox::StandardButton button);

// For a box shown with its own event loop: when the next message box shows, calls answer with it (which
// should close it). Runs from the event loop, so it also answers a box opened inside the call under test.
void answerNextMessageBox(const std::function<void(QMessageBox*)>& answer);

// "title|text" of a box.
QString describe(const QMessageBox* box);

// The menu's entries, "-" for a separator and the title for a submenu.
QStringList entries(const QMenu* menu);

// Answers every message box that shows while it lives with the given button, recording "title|text".
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);
    QStringList seen;

private:
    QTimer m_timer;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestBaseApplication& application() { return testBaseApplication(); }
};

} // namespace ApplicationTest
