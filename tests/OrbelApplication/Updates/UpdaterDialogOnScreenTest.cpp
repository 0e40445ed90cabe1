// The update offer as a person sees it on the X display: the dialog with its title, versions, release
// notes and three buttons. The screen's pixels are kept in <build>/test-artifacts/update-dialog/. The
// test runs itself again on the X platform when the suite runs offscreen, and is skipped without a
// display.
#include "OrbelApplication/Updates/UpdaterDialog.h"

#include "Support/ChildRun.h"
#include "Support/WaitUntil.h"
#include "TextViewFactory.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QWindow>

using namespace ApplicationTest;
using namespace Kinemora::Testing;

namespace {

QString keptAs(const QImage& image, const QString& name)
{
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../test-artifacts/update-dialog");
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name);
    image.save(path);
    return QDir::cleanPath(path);
}

int coloursIn(const QImage& image, const QRect& rectangle)
{
    QSet<QRgb> colours;
    const QRect inside = rectangle.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

using UpdaterDialogOnScreen = WindowTest;

TEST_F(UpdaterDialogOnScreen, OfferShowsVersionsNotesAndButtonsInARealWindow)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display in this environment";
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QByteArray output;
        EXPECT_TRUE(passesInChildProcess({{{"QT_QPA_PLATFORM", "xcb"}}, {}}, &output)) << output.toStdString();
        return;
    }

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

    QCoreApplication::processEvents();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString path = keptAs(screen, QStringLiteral("offer.png"));
    const QRect frame = dialog.frameGeometry();
    EXPECT_GT(coloursIn(screen, frame), 20) << "nothing drawn in the dialog; see " << path.toStdString();
    EXPECT_GT(coloursIn(screen, QRect(notes->mapToGlobal(QPoint(0, 0)), notes->size())), 5)
        << "the notes are not drawn; see " << path.toStdString();
}

} // namespace
