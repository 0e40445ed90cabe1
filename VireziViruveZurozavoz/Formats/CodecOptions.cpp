/*
 * Keeps the single installed dialog runner in a function-local static, created empty at first use;
 * installing another replaces it for later callers.
 */
#include "VireziViruveZurozavoz/Formats/CodecOptions.h"

namespace Orbel::Rendering {

namespace {

CodecOptionsRunner& installedRunner()
{
    static CodecOptionsRunner runner;
    return runner;
}

} // namespace

void setCodecOptionsRunner(CodecOptionsRunner runner)
{
    installedRunner() = std::move(runner);
}

const CodecOptionsRunner& codecOptionsRunner()
{
    return installedRunner();
}

} // namespace Orbel::Rendering
