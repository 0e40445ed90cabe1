#pragma once
// What the render dialog's tests share: the stand-in render tool (fake-render-tool.sh) chosen through
// the environment for the life of a fixture, a small model, and the user's answer to the save dialog.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Color.h"
#include "Support/FileDialogChoice.h"
#include "Support/ScopedVariable.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"

namespace RenderDialogTest {

using Kinemora::Testing::ScopedVariable;

// The stand-in tool playing a part (see fake-render-tool.sh), recording into a fresh folder.
class FakeRenderTool {
public:
    explicit FakeRenderTool(const QByteArray& part)
        : m_tool(Orbel::Rendering::RenderController::RenderToolVariable, FAKE_RENDER_TOOL)
        , m_part("FAKE_RENDER_PART", part)
        , m_record("FAKE_RENDER_RECORD", QFile::encodeName(m_folder.filePath("record.txt")))
    {
    }

    // The lines the tool recorded.
    QString record() const
    {
        QFile file(m_folder.filePath("record.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    Kinemora::Testing::TemporaryFolder m_folder;
    ScopedVariable m_tool;
    ScopedVariable m_part;
    ScopedVariable m_record;
};

inline std::shared_ptr<Orbel::MotionFramework::NewMotionModel> smallModel()
{
    return Orbel::MotionFramework::NewMotionModel::newMotionModel(16.0f / 9, Orbel::Graphics::Color::black());
}

// The user types the name (a full path) and presses Save.
inline void saveAs(Orbel::Rendering::MovieSaveDialog& dialog, const QString& path)
{
    Kinemora::Testing::chooseInFileDialog(dialog, path);
    dialog.accept();
}

} // namespace RenderDialogTest
