#pragma once
// One question at a time: a question that comes while a modal window is open (another window's question,
// the crash report, a dialog) waits until none is, looked at again every 250 ms. Main thread only.
#include <functional>

class QObject;

namespace Orbel::Application {

// Runs show at once when no modal window is open. Otherwise calls waiting (when given) and looks again a
// moment later, for as long as context lives.
void whenNoQuestionIsOpen(QObject* context, std::function<void()> show, std::function<void()> waiting = {});

} // namespace Orbel::Application
