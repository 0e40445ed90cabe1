#pragma once
// The lines the render tool writes on standard error for its parent: progress, the job's result and
// the exceptions it caught. Every line goes out in one write, so lines written from other threads (Qt
// and FFmpeg diagnostics) never cut into one.
// Thread contract: the line makers are pure; writeStandardErrorLine is thread-safe.
#include <string>

namespace Pressrun {

// "Progress " and the thousandths done, truncated; 0 for a fraction that is not a number or below 0.
std::string progressLine(float fraction);
// "Error " and the code.
std::string errorLine(unsigned int code);
std::string successLine();
// "Exception " + where + " / " + what, with every line feed and carriage return removed from what.
std::string exceptionLine(const std::string& where, const std::string& what);

// Writes the line and a line feed on standard error at once.
void writeStandardErrorLine(const std::string& line);

} // namespace Pressrun
