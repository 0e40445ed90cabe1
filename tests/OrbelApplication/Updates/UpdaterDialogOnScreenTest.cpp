// The update offer as a person sees it on the X display: the dialog with its title, versions, release
// notes and three buttons. The screen's pixels are kept in <build>/test-artifacts/update-dialog/. The
// test runs itself again on the X platform when the suite runs offscreen, and is skipped without a
// display.
#include "OrbelApplication/Updates/UpdaterDialog.h"

#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"
#include "TextViewFactory.h"
#include "WindowTestSupport.h"

#include <QImage>
#include <QPushButton>
#include <QTextBrowser>
#include <QWindow>

using namespace ApplicationTest;
using namespace Kinemora::Testing;

namespace {

QString keptAs(const QImage& image, const QString& name)
{
    return keptAsArtifact(image, QStringLiteral("update-dialog"), name);
}

using UpdaterDialogOnScreen = WindowTest;

TEST_F(UpdaterDialogOnScreen, OfferShowsVersionsNotesAndButtonsInARealWindow)
{
    if (!runsOnXDisplay())
        return;

    Orbel::Application::UpdaterDialog dialog(std::make_shared<TextViewFactory>(), nullptr);
    dialog.move(300, 200);
    dialog.show(QStringLiteral("5.2.0.9"), QStringLiteral("5.3.0.1"),
                QStringLiteral("<h3>What is new</h3><ul><li>Smoother motion paths</li><li>Faster export</li></ul>"));
    ASSERT_TRUE(waitUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    EXPECT_EQ(dialog.size(), QSize(600, 350));
    auto* notes = dialog.findChild<QTextBrowser*>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->toPlainText().contains(QStringLiteral("Smoother motion paths")));
    EXPECT_TRUE(notes->isVisible());
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();

    const QImage screen = grabbedScreen();
    const QString path = keptAs(screen, QStringLiteral("offer.png"));
    const QRect frame = dialog.frameGeometry();
    EXPECT_GT(coloursIn(screen, frame), 20) << "nothing drawn in the dialog; see " << path.toStdString();
    EXPECT_GT(coloursIn(screen, screenArea(*notes)), 5) << "the notes are not drawn; see " << path.toStdString();
}

} // namespace
