// Save All while a document's Make Movie is open: every modified document is saved, the one whose movie
// is being made too.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Builds modified documents on disk, opens the movie dialog on one of them, then runs the
// application's Save All and checks both windows and the file. The fixture keeps each window it
// creates in a list, and TearDown marks them clean and deletes them before the base fixture is
// torn down.
class SaveAllDuringMakeMovie : public ApplicationTest::WindowTest {
protected:
    // A saved document, shown, then changed.
    DocumentWindow* changedDocument(const QString& name)
    {
        auto* window = new DocumentWindow(nullptr);
        window->cleanDocument();
        window->show();
        EXPECT_TRUE(window->saveFile(m_folder.filePath(name)));
        Orbel::Foundation::Properties settings;
        // Set after the save, so the file on disk lacks this change and a later save has something
        // new to write.
        settings.setPropertyForKey(Orbel::Foundation::makeString(name),
                                   Orbel::Foundation::makeString(QStringLiteral("selected-tab")));
        window->documentModel()->setRenderSettings(settings);
        EXPECT_TRUE(window->isWindowModified());
        m_windows.append(window);
        return window;
    }

    void TearDown() override
    {
        for (DocumentWindow* window : m_windows) {
            window->cleanDocument();
            delete window;
        }
        ApplicationTest::WindowTest::TearDown();
    }

    Kinemora::Testing::TemporaryFolder m_folder;
    QList<DocumentWindow*> m_windows;
};

TEST_F(SaveAllDuringMakeMovie, SavesEveryModifiedDocumentTheRenderingOneToo)
{
    DocumentWindow* rendering = changedDocument("Rendering.knm53");
    DocumentWindow* other = changedDocument("Other.knm53");
    rendering->continueMakeMovie();
    // Without an open dialog the checks below would only cover an ordinary Save All, so the test
    // stops here.
    ASSERT_FALSE(rendering->findChildren<Orbel::Rendering::RenderDialog*>().isEmpty());
    // Read once the dialog is open, so anything written while opening it cannot pass for the work
    // of Save All.
    const QByteArray before = m_folder.readFile("Rendering.knm53");

    application().saveAll();

    EXPECT_FALSE(other->isWindowModified());
    EXPECT_FALSE(rendering->isWindowModified());
    EXPECT_NE(m_folder.readFile("Rendering.knm53"), before);
}

} // namespace
