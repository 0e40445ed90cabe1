// The tool's controller: its reports as lines, and the input lines its reader queues for the job.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Pressrun/Protocol/BackgroundRendererController.h"
#include "Support/WaitUntil.h"

namespace {

using Pressrun::BackgroundRendererController;

struct Reading {
    std::vector<std::string> lines;
    // What the reader left unread.
    std::string rest;
};

// Takes the given number of lines as the job would, then drops the controller (which waits for its
// reader to end) and looks at what the reader left in the stream.
Reading read(const std::string& input, std::size_t lineCount)
{
    std::istringstream stream(input);
    Reading reading;
    {
        BackgroundRendererController controller(stream, [](const std::string&) {});
        EXPECT_TRUE(Kinemora::Testing::waitUntil([&] {
            std::string line;
            if (controller.getInput(line))
                reading.lines.push_back(line);
            return reading.lines.size() >= lineCount;
        }));
    }
    stream.clear();
    reading.rest.assign(std::istreambuf_iterator<char>(stream), {});
    return reading;
}

TEST(BackgroundRendererController, ReportsAsProtocolLines)
{
    std::istringstream input;
    std::vector<std::string> written;
    {
        BackgroundRendererController controller(input, [&](const std::string& line) { written.push_back(line); });
        controller.progress(0.5f);
        controller.error(1);
        controller.success();
    }
    EXPECT_EQ(written, (std::vector<std::string>{"Progress 500", "Error 1", "Success"}));
}

TEST(BackgroundRendererController, QueuesInputLinesUntilExitOrTheEnd)
{
    // A carriage return stays part of its line; the input is read to its end.
    const Reading all = read("other\nCancel\r\nCancel\n", 3);
    EXPECT_EQ(all.lines, (std::vector<std::string>{"other", "Cancel\r", "Cancel"}));
    EXPECT_EQ(all.rest, "");
    // "Exit" is not queued, and nothing after it is read.
    const Reading exit = read("a\nExit\nCancel\n", 1);
    EXPECT_EQ(exit.lines, (std::vector<std::string>{"a"}));
    EXPECT_EQ(exit.rest, "Cancel\n");
    // A last line without a line feed still counts.
    EXPECT_EQ(read("a\nCancel", 2).lines, (std::vector<std::string>{"a", "Cancel"}));
}

TEST(BackgroundRendererController, GetInputNeverWaitsAndLeavesTheLineWithoutInput)
{
    std::istringstream input;
    BackgroundRendererController controller(input, [](const std::string&) {});
    std::string line = "unchanged";
    EXPECT_FALSE(controller.getInput(line));
    EXPECT_EQ(line, "unchanged");
}

} // namespace
