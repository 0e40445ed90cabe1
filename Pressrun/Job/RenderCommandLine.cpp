/*
 * Turns the argument vector into one record of job options by way of a Boost option table. The
 * values are parsed and stored first and then copied field by field, so an option left out stays
 * empty or keeps the record's default. Parse errors leave as exceptions, and a missing path is not
 * an error here: the caller decides which ones it needs.
 */
#include "Pressrun/Job/RenderCommandLine.h"

#include <boost/program_options.hpp>

#include <cstring>
#include <string>

#include "Pressrun/Job/HexUnencodedString.h"

namespace Pressrun {

namespace po = boost::program_options;

namespace {

// The value types declared here must match the as<>() calls that read them, since a mismatch
// throws only when the value is read.
po::options_description renderOptions()
{
    po::options_description options("Allowed options");
    // clang-format off
    options.add_options()
        ("in", po::value<std::string>(), "in file")
        ("out", po::value<std::string>(), "out file")
        ("format", po::value<std::string>(), "format file")
        ("settings-type", po::value<std::string>(), "settings type")
        ("settings-identifier", po::value<std::string>(), "settings identifier")
        ("frame-blur", po::value<int>(), "set frame blur level (0-100)")
        ("motion-blur", po::value<unsigned int>(), "set motion blur level (1-100)")
        ("plugin-dir", po::value<std::string>(), "plug-in directory")
        ("in-encoded-utf8", po::value<std::string>(), "in file-encoded-utf8")
        ("out-encoded-utf8", po::value<std::string>(), "out file-encoded-utf8")
        ("format-encoded-utf8", po::value<std::string>(), "format file-encoded-utf8")
        ("plugin-dir-encoded-utf8", po::value<std::string>(), "plug-in directory-encoded-utf8")
        ("verbose", po::value<bool>(), "verbose");
    // clang-format on
    return options;
}

// The count is checked first because reading an absent option's value as a string would throw.
std::optional<QString> text(const po::variables_map& values, const char* name)
{
    if (!values.count(name))
        return std::nullopt;
    return QString::fromStdString(values[name].as<std::string>());
}

// The plain option, else its hexadecimal twin decoded.
std::optional<QString> path(const po::variables_map& values, const char* plain, const char* encoded)
{
    if (auto found = text(values, plain))
        return found;
    if (auto hex = text(values, encoded))
        return hexUnencodedStringUtf8(*hex);
    return std::nullopt;
}

} // namespace

bool isRenderCommand(int argc, char** argv)
{
    // The count is tested first, since argv[1] is a null pointer when there are no arguments.
    return argc > 1 && std::strcmp(argv[1], "render") == 0;
}

RenderCommandLine parseRenderCommandLine(int argc, char** argv)
{
    po::variables_map values;
    po::store(po::parse_command_line(argc, argv, renderOptions()), values);
    po::notify(values);

    RenderCommandLine line;
    line.inPath = path(values, "in", "in-encoded-utf8");
    line.outPath = path(values, "out", "out-encoded-utf8");
    line.formatPath = path(values, "format", "format-encoded-utf8");
    line.settingsType = text(values, "settings-type");
    line.settingsIdentifier = text(values, "settings-identifier");
    line.plainPlugInFolder = text(values, "plugin-dir");
    // The two forms stay in separate fields instead of going through path(), because the
    // application logs them under different conditions.
    if (!line.plainPlugInFolder) {
        if (auto hex = text(values, "plugin-dir-encoded-utf8"))
            line.encodedPlugInFolder = hexUnencodedStringUtf8(*hex);
    }
    // A level of 50 becomes 0.5.
    if (values.count("frame-blur"))
        line.frameBlur = float(values["frame-blur"].as<int>() / 100.0);
    if (values.count("motion-blur"))
        line.motionBlurSampleCount = values["motion-blur"].as<unsigned int>();
    // The option needs a value, as in "--verbose 1"; the bare option fails in the parser.
    if (values.count("verbose"))
        line.verbose = values["verbose"].as<bool>();
    return line;
}

} // namespace Pressrun
