#pragma once
// A stand-in for the DVD authoring program's scripting: it answers as the test's script says and records
// the readiness questions, the sleeps between them and every command with its arguments.
#include <QString>
#include <QStringList>

#include <memory>

#include "Platform/DvdAuthoring/DvdAuthoringScripting.h"
#include "VireziViruveZurozavoz/Sharing/SendMovieToIDVDThread.h"

namespace DvdAuthoringTest {

using Kinemora::Platform::DvdAuthoringScripting;
using Orbel::Rendering::SendMovieToIDVDThread;

// What the stand-in answers and what it was asked, shared with the test that made it.
struct Script {
    bool available = true;
    // The program is ready from this question on (1 = the first); 0 never.
    int readyAt = 1;
    int menus = 1;
    // The command that is refused ("activate", "menus", "newProject", ...); empty: none.
    QString refused;
    int readyQuestions = 0;
    int sleeps = 0;
    QStringList commands;
};

class RecordingScripting : public DvdAuthoringScripting {
public:
    explicit RecordingScripting(Script& script)
        : m_script(script)
    {
    }

    bool available() override { return m_script.available; }
    bool ready() override
    {
        ++m_script.readyQuestions;
        return m_script.readyAt > 0 && m_script.readyQuestions >= m_script.readyAt;
    }
    bool activate() override { return command("activate"); }
    int menuCount() override { return command("menus") ? m_script.menus : -1; }
    bool newProject(const QString& name, const QString& path, bool saveCurrent) override
    {
        return command("newProject", QStringLiteral("%1|%2|%3").arg(name, path).arg(saveCurrent));
    }
    bool setAspectRatio(std::uint32_t code) override { return command("aspect", QString::number(code, 16)); }
    bool setTvStandard(std::uint32_t code) override { return command("standard", QString::number(code, 16)); }
    bool addMovieToCurrentMenu(const QString& moviePath, const QString& movieName) override
    {
        return command("addMovie", moviePath + "|" + movieName);
    }

private:
    bool command(const QString& name, const QString& arguments = QString())
    {
        m_script.commands << (arguments.isEmpty() ? name : name + " " + arguments);
        return name != m_script.refused;
    }

    Script& m_script;
};

inline Kinemora::Platform::DvdAuthoringScriptingMaker recording(Script& script)
{
    return [&script] { return std::make_unique<RecordingScripting>(script); };
}

inline SendMovieToIDVDThread::Sleeper counting(Script& script)
{
    return [&script] { ++script.sleeps; };
}

} // namespace DvdAuthoringTest
