/*
 * Locks one process-wide mutex for as long as an Exiv2Guard lives and, under the first one,
 * initialises Exiv2 and routes its log to standard error.
 */
#include "Platform/PhotoMetadata/Exiv2Guard.h"

#include <exiv2/error.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <cstdio>
#include <string>

namespace Kinemora::Platform {

namespace {

std::mutex& exiv2Mutex()
{
    static std::mutex mutex;
    return mutex;
}

const char* levelName(int level)
{
    switch (level) {
    case Exiv2::LogMsg::debug:
        return "debug";
    case Exiv2::LogMsg::info:
        return "info";
    case Exiv2::LogMsg::warn:
        return "warning";
    default:
        return "error";
    }
}

void writeExiv2Message(int level, const char* message)
{
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // One write per line, so that lines of several threads do not interleave.
    std::fprintf(stderr, "PhotoMetadata: exiv2 %s: %s\n", levelName(level), text.c_str());
}

void setUpExiv2()
{
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
    Exiv2::LogMsg::setHandler(&writeExiv2Message);
    Exiv2::XmpParser::initialize();
}

} // namespace

Exiv2Guard::Exiv2Guard()
    : m_lock(exiv2Mutex())
{
    // A plain flag is enough, as m_lock is already held here. It is set only after the setup
    // returns, so if that throws, the next guard tries again.
    static bool setUp = false;
    if (!setUp) {
        setUpExiv2();
        setUp = true;
    }
}

} // namespace Kinemora::Platform
