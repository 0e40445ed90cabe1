#pragma once
// The render job's controller in the render tool: each report of the job becomes one protocol line on
// standard error, and the lines the parent writes on standard input wait in a queue for the job's
// cancellation checks. A reader thread fills the queue until "Exit" (not queued) or the end of the input.
// Thread contract: made, used and destroyed on the job's thread; the reader thread only fills the queue.
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "VireziViruveZurozavoz/Render/RendererController.h"

namespace Pressrun {

class BackgroundRendererController : public Orbel::Rendering::RendererController {
public:
    using LineWriter = std::function<void(const std::string&)>;

    // Reads standard input and writes on standard error; the reader starts at once.
    BackgroundRendererController();
    // Reads the stream and hands every line to the writer.
    BackgroundRendererController(std::istream& input, LineWriter writer);
    // Waits until the reader has ended: until "Exit" or the end of the input.
    ~BackgroundRendererController() override;

    BackgroundRendererController(const BackgroundRendererController&) = delete;
    BackgroundRendererController& operator=(const BackgroundRendererController&) = delete;

    void progress(float fraction) override;
    void error(unsigned int code) override;
    void success() override;
    // Takes the oldest waiting line; never waits for input.
    bool getInput(std::string& line) override;

private:
    void process();

    std::istream& m_input;
    LineWriter m_writer;
    std::deque<std::string> m_queue;
    std::mutex m_mutex;
    std::unique_ptr<std::thread> m_reader;
};

} // namespace Pressrun
