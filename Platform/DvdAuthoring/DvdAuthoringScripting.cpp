#include "Platform/DvdAuthoring/DvdAuthoringScripting.h"

namespace Kinemora::Platform {

namespace {

// No DVD authoring program with a scripting interface exists on Linux: nothing is ever handed off.
class UnavailableDvdAuthoring : public DvdAuthoringScripting {
public:
    bool available() override { return false; }
    bool ready() override { return false; }
    bool activate() override { return false; }
    int menuCount() override { return -1; }
    bool newProject(const QString&, const QString&, bool) override { return false; }
    bool setAspectRatio(std::uint32_t) override { return false; }
    bool setTvStandard(std::uint32_t) override { return false; }
    bool addMovieToCurrentMenu(const QString&, const QString&) override { return false; }
};

} // namespace

std::unique_ptr<DvdAuthoringScripting> makeDvdAuthoringScripting()
{
    return std::make_unique<UnavailableDvdAuthoring>();
}

} // namespace Kinemora::Platform
