#pragma once
// The scripting interface of a DVD authoring program, as far as a movie hand-off needs it: whether the
// program exists and is ready, bringing it forward, its menus, a new project, the project's aspect ratio
// and TV standard, and a movie added to the current menu. Every command answers whether the program
// carried it out. `makeDvdAuthoringScripting` gives the system's; on Linux no such program exists, so its
// `available` answers false and every command is refused.
// Thread contract: one object per thread; made and used on the thread that hands the movie off.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace Kinemora::Platform {

// A four-character code as a 32-bit big-endian value: "wide" gives 0x77696465.
constexpr std::uint32_t fourCharacterCode(const char (&code)[5])
{
    return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16)
        | (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

namespace DvdCodes {
inline constexpr std::uint32_t StandardAspectRatio = fourCharacterCode("stnd");
inline constexpr std::uint32_t WideAspectRatio = fourCharacterCode("wide");
inline constexpr std::uint32_t Ntsc = fourCharacterCode("ntsc");
inline constexpr std::uint32_t Pal = fourCharacterCode("pal ");
} // namespace DvdCodes

class DvdAuthoringScripting {
public:
    virtual ~DvdAuthoringScripting() = default;

    // Whether the program is there to be addressed at all.
    virtual bool available() = 0;
    virtual bool ready() = 0;
    virtual bool activate() = 0;
    // The number of menus of the open project; negative when the program does not answer.
    virtual int menuCount() = 0;
    virtual bool newProject(const QString& name, const QString& path, bool saveCurrent) = 0;
    virtual bool setAspectRatio(std::uint32_t code) = 0;
    virtual bool setTvStandard(std::uint32_t code) = 0;
    virtual bool addMovieToCurrentMenu(const QString& moviePath, const QString& movieName) = 0;
};

using DvdAuthoringScriptingMaker = std::function<std::unique_ptr<DvdAuthoringScripting>()>;

// The system's scripting of its DVD authoring program.
std::unique_ptr<DvdAuthoringScripting> makeDvdAuthoringScripting();

} // namespace Kinemora::Platform
