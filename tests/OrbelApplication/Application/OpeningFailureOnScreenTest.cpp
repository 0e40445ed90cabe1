// A document whose reader threw, as a person sees the failure on the X display: the box keeps its title
// and says the reader's reason. The screen's pixels are kept in <build>/test-artifacts/opening/. The test
// runs itself again on the X platform when the suite runs offscreen, and is skipped without a display.
#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ApplicationTest;
using namespace Kinemora::Testing;

namespace {

using OpeningFailureOnScreen = WindowTest;

TEST_F(OpeningFailureOnScreen, TheBoxSaysWhyTheReaderFailed)
{
    if (!runsOnXDisplay())
        return;

    const TemporaryFolder folder;
    const QString path = folder.writeFile("Holiday.knm53", "<document>");
    application().readThrows = [] { throw std::runtime_error("The element <track> ends before it began."); };
    QString shown;
    QString file;
    int colours = 0;
    answerNextMessageBox([&](QMessageBox* box) {
        shown = describe(box);
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        waitUntil([&] { return box->windowHandle() && box->windowHandle()->isExposed(); });
        QImage shot;
        waitUntil([&] {
            shot = grabbedScreen();
            return text && coloursIn(shot, screenArea(*text)) > 8;
        });
        file = keptAsArtifact(shot, QStringLiteral("opening"), QStringLiteral("reader-failure.png"));
        colours = text ? coloursIn(shot, screenArea(*text)) : 0;
        box->done(QMessageBox::Ok);
    });
    EXPECT_FALSE(application().openFile(path));
    EXPECT_EQ(shown, "Unable to read document recovery document.|The element <track> ends before it began.");
    EXPECT_GT(colours, 8) << "nothing drawn where the text is in " << file.toStdString();
}

} // namespace
