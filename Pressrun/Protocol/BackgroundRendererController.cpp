/*
 * Links the job with its parent process in both directions. Reports go straight to the writer on
 * the calling thread, while a second thread moves input lines into a queue under the mutex, where
 * the job picks them up one by one.
 */
#include "Pressrun/Protocol/BackgroundRendererController.h"

#include <iostream>
#include <utility>

#include "Pressrun/Protocol/ProtocolLines.h"

namespace Pressrun {

namespace {
const char* const exitLine = "Exit";
}

BackgroundRendererController::BackgroundRendererController()
    : BackgroundRendererController(std::cin, writeStandardErrorLine)
{
}

BackgroundRendererController::BackgroundRendererController(std::istream& input, LineWriter writer)
    : m_input(input)
    , m_writer(std::move(writer))
{
    // Reading must not flush standard output from the reader thread.
    m_input.tie(nullptr);
    // Started last, because process() uses the stream, queue and mutex at once.
    m_reader = std::make_unique<std::thread>([this] { process(); });
}

BackgroundRendererController::~BackgroundRendererController()
{
    m_reader->join();
}

void BackgroundRendererController::process()
{
    std::string line;
    while (std::getline(m_input, line)) {
        if (line == exitLine)
            return;
        // Locked only after a line has arrived, so getInput() is not held up while the reader
        // waits for input.
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_queue.push_back(line);
    }
}

void BackgroundRendererController::progress(float fraction)
{
    m_writer(progressLine(fraction));
}

void BackgroundRendererController::error(unsigned int code)
{
    m_writer(errorLine(code));
}

void BackgroundRendererController::success()
{
    m_writer(successLine());
}

bool BackgroundRendererController::getInput(std::string& line)
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    if (m_queue.empty())
        return false;
    line = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

} // namespace Pressrun
