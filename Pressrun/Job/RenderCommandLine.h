#pragma once
// The render tool's command line: "render" and the options of one job, each taking one value. A path
// option and its "-encoded-utf8" twin name the same path; the plain one wins.
// Thread contract: pure.
#include <QString>

#include <optional>

namespace Pressrun {

struct RenderCommandLine {
    std::optional<QString> inPath;
    std::optional<QString> outPath;
    std::optional<QString> formatPath;
    std::optional<QString> settingsType;
    std::optional<QString> settingsIdentifier;
    // From "plugin-dir", whose debug line is written whether or not verbose.
    std::optional<QString> plainPlugInFolder;
    // From "plugin-dir-encoded-utf8" (only without "plugin-dir").
    std::optional<QString> encodedPlugInFolder;
    // "frame-blur" / 100; 0 without the option.
    float frameBlur = 0;
    // "motion-blur"; 1 without the option. Neither value is range-checked.
    unsigned int motionBlurSampleCount = 1;
    bool verbose = false;
};

// Whether the first argument after the program is exactly "render".
bool isRenderCommand(int argc, char** argv);
// Parses the options (arguments that are not options are ignored); an undeclared, repeated or
// ambiguous option or a missing or malformed value throws.
RenderCommandLine parseRenderCommandLine(int argc, char** argv);

} // namespace Pressrun
