/*
 * Lets a long import that holds the main thread show its progress, with no thread or timer of its
 * own: the import's calls to fileStarting drive everything. A call returns early, or makes the
 * box, or refreshes it, and in the last two cases runs the pending events. The destructor undoes
 * what the first display did, so the object has to live exactly as long as the import.
 */
#include "Kinemora/Window/ImportProgress.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QRect>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Stays open until the import is done with it: Escape and the close button reject, which does nothing here.
class ImportProgressBox : public QDialog {
public:
    ImportProgressBox() = default;
    void reject() override {}
};

} // namespace

ImportProgress::ImportProgress(QWidget* window, int fileCount, QList<QTimer*> heldTimers,
                               std::chrono::milliseconds delay, std::chrono::milliseconds paintInterval)
    : m_window(window)
    , m_file_count(fileCount)
    , m_started(Clock::now())
    , m_delay(delay)
    , m_paint_interval(paintInterval)
{
    // Kept as QPointer, so a timer destroyed during the import reads as null later.
    for (QTimer* timer : heldTimers)
        m_held_timers.append(timer);
}

ImportProgress::~ImportProgress()
{
    delete m_dialog;
    // Only timers that were active when the box appeared are in this list, so an idle one is not
    // set going. Each starts a full interval anew.
    for (const QPointer<QTimer>& timer : m_stopped_timers)
        if (timer)
            timer->start();
}

void ImportProgress::fileStarting(int done)
{
    const Clock::time_point now = Clock::now();
    if (!m_dialog) {
        // A late last call with every file in makes no box. With the 400 ms delay, a call at 350
        // ms returns and one at 600 ms goes on.
        if (done >= m_file_count || now - m_started < m_delay)
            return;
        for (const QPointer<QTimer>& timer : m_held_timers)
            if (timer && timer->isActive()) {
                timer->stop();
                m_stopped_timers.append(timer);
            }
        // A box of its own, not QProgressDialog, whose setValue runs every event of a modal box's loop.
        m_dialog = new ImportProgressBox;
        m_dialog->setObjectName(QStringLiteral("importProgress"));
        m_dialog->setWindowTitle(QCoreApplication::translate("ImportProgress", "Importing"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(m_dialog);
        m_label = new QLabel(m_dialog);
        m_bar = new QProgressBar(m_dialog);
        m_bar->setRange(0, m_file_count);
        m_bar->setMinimumWidth(300);
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        m_dialog->adjustSize();
        if (m_window) {
            const QRect over = m_window->window()->frameGeometry();
            // The box has no parent to be centred on, so it is placed by hand, after adjustSize
            // has settled its size. A window centre of (500, 400) and a box centre of (160, 40)
            // put its corner at (340, 360).
            m_dialog->move(over.center() - m_dialog->rect().center());
        }
        m_dialog->show();
    } else if (now - m_last_paint < m_paint_interval) {
        return;
    }
    m_last_paint = now;
    // The text counts the file now starting, the bar those finished: with done 3 of 10 the text
    // says 4 and the bar stands at 3.
    m_label->setText(
        QCoreApplication::translate("ImportProgress", "Importing file %1 of %2...").arg(done + 1).arg(m_file_count));
    m_bar->setValue(done);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
