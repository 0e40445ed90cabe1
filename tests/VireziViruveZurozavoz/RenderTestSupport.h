#pragma once
// A controller that records what a render job reports and serves it input lines, and a format whose
// writer runs a script instead of writing, for the tests of the render job.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VireziViruveZurozavoz/Export/MovieFormatExporter.h"
#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Render/Renderer.h"
#include "VireziViruveZurozavoz/Render/RendererController.h"

namespace RenderTest {

using namespace Orbel::Rendering;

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

using Script = std::function<unsigned int(MovieFormatExporter& exporter, Renderer& renderer)>;

// Runs the script in place of writing a movie.
class ScriptedExporter : public MovieFormatExporter {
public:
    ScriptedExporter(const boost::shared_ptr<MovieFormat>& format, Script script)
        : MovieFormatExporter(format, nullptr, L"movie.mov")
        , m_script(std::move(script))
    {
    }

    unsigned int exportToFile(const std::shared_ptr<MovieFrameSource>& renderer,
                              const std::shared_ptr<Orbel::MotionFramework::MixedAudioMovie>&) override
    {
        return m_script(*this, dynamic_cast<Renderer&>(*renderer));
    }

    void setProgress(float progress) { m_progress = progress; }

private:
    Script m_script;
};

class ScriptedFormat : public AVMovieFormat {
public:
    explicit ScriptedFormat(Script script)
        : m_script(std::move(script))
    {
    }

    std::shared_ptr<MovieFormatExporter>
    movieFormatExporter(const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>&,
                        const Orbel::Foundation::String&) override
    {
        return std::make_shared<ScriptedExporter>(shared_from_this(), m_script);
    }

private:
    Script m_script;
};

} // namespace RenderTest
