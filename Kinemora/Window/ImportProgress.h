#pragma once
// The progress of an import that takes a while: once it has run for the delay with files still to come, a
// modal box over the window says how many files are in, and from then on the events of the program run
// about ten times a second: the box answers its input and every window repaints, moves and resizes, while
// input to every other window is refused (the box is application-modal), so nothing reaches the command while
// it is half done. The box is no child of the window, so the window's own key handling (undo, redo) never
// sees the keys it gets, and it stays until the import ends (Escape and its close button do nothing). The
// timers handed over (the window's periodic steps) stop until the import ends. The box goes when the
// progress object does.
// Thread contract: main thread only.
#include <QList>
#include <QPointer>

#include <chrono>

class QDialog;
class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

class ImportProgress {
public:
    // The delay keeps the window's input waiting less than half a second.
    ImportProgress(QWidget* window, int fileCount, QList<QTimer*> heldTimers,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(400),
                   std::chrono::milliseconds paintInterval = std::chrono::milliseconds(100));
    ~ImportProgress();
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    // Called before each file, with the number of files already in.
    void fileStarting(int done);

    // The box, once shown; null before.
    QDialog* dialog() const { return m_dialog; }

private:
    using Clock = std::chrono::steady_clock;

    QWidget* const m_window;
    const int m_file_count;
    QList<QPointer<QTimer>> m_held_timers;
    QList<QPointer<QTimer>> m_stopped_timers;
    const Clock::time_point m_started;
    const std::chrono::milliseconds m_delay;
    const std::chrono::milliseconds m_paint_interval;
    Clock::time_point m_last_paint;
    QPointer<QDialog> m_dialog;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
};
