#pragma once
// A controller that records what a render job reports and serves it input lines, for the tests of
// the render job.
#include <deque>
#include <string>
#include <vector>

#include "VireziViruveZurozavoz/Render/RendererController.h"

namespace RenderTest {

class RecordingController : public Orbel::Rendering::RendererController {
public:
    void progress(float fraction) override { progressReports.push_back(fraction); }
    void error(unsigned int code) override { results.push_back("error(" + std::to_string(code) + ")"); }
    void success() override { results.push_back("success()"); }
    bool getInput(std::string& line) override
    {
        if (input.empty())
            return false;
        line = input.front();
        input.pop_front();
        return true;
    }

    std::deque<std::string> input;
    std::vector<float> progressReports;
    std::vector<std::string> results;
};

} // namespace RenderTest
