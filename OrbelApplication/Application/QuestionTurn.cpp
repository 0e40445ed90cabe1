/*
 * Holds a question back by polling: each look either runs show synchronously or arms one
 * single-shot timer that carries both callbacks on.
 */
#include "OrbelApplication/Application/QuestionTurn.h"

#include <QApplication>
#include <QTimer>

namespace Orbel::Application {

namespace {
constexpr int QuestionPollMilliseconds = 250;
}

void whenNoQuestionIsOpen(QObject* context, std::function<void()> show, std::function<void()> waiting)
{
    if (!QApplication::activeModalWidget()) {
        show();
        return;
    }
    // Runs on each look that finds a window open: one closed after 600 ms means calls at about 0,
    // 250 and 500 ms.
    if (waiting)
        waiting();
    // The timer goes with the context.
    QTimer::singleShot(QuestionPollMilliseconds, context,
                       [context, show = std::move(show), waiting = std::move(waiting)]() mutable {
                           whenNoQuestionIsOpen(context, std::move(show), std::move(waiting));
                       });
}

} // namespace Orbel::Application
