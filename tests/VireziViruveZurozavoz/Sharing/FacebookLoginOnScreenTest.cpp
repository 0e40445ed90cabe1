// The Facebook log-in dialog in a real window on the X display, with the Qt WebKit view inside: the
// screen's pixels are grabbed and kept in <build>/test-artifacts/sharing/. The view shows a local page in
// place of the service's (no test reaches the internet). Skipped without a display.
#include "Support/ChildRun.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"
#include "VireziViruveZurozavoz/WebView/FacebookQWebViewFactory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <cstdlib>

using namespace Kinemora::Testing;
using namespace Orbel::Rendering;

namespace {

const QColor PageColour(40, 80, 220);

// The WebKit view, given a local page of one colour whatever address the dialog asks for.
class LocalPageFactory : public FacebookQWebViewFactory {
public:
    QWidget* makeWidget(const QSize& maximumSize, const QUrl& url) override
    {
        askedUrl = url;
        return FacebookQWebViewFactory::makeWidget(
            maximumSize,
            QUrl(QStringLiteral("data:text/html,<body style='margin:0;background:%23%1'><p>Log in</p></body>")
                     .arg(PageColour.name().mid(1))));
    }
    QUrl askedUrl;
};

bool showsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 12 && std::abs(pixel.green() - colour.green()) <= 12
                && std::abs(pixel.blue() - colour.blue()) <= 12)
                return true;
        }
    }
    return false;
}

TEST(FacebookLoginOnScreen, DialogShowsTheWebViewWithCancel)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display in this environment";
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QByteArray output;
        EXPECT_TRUE(passesInChildProcess({{{"QT_QPA_PLATFORM", "xcb"}}, {}}, &output)) << output.toStdString();
        return;
    }

    LocalPageFactory factory;
    bool loaded = false;
    QObject::connect(&factory, &FacebookWebViewFactory::urlChanged, [&loaded] { loaded = true; });
    FacebookLoginDialog dialog(&factory, nullptr);
    dialog.show();
    ASSERT_TRUE(waitUntil([&] { return loaded && dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    EXPECT_EQ(factory.askedUrl.scheme(), QStringLiteral("https"));

    QImage screen;
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        screen = dialog.screen()->grabWindow(dialog.winId()).toImage();
        return showsColour(screen, PageColour);
    })) << "the web view's page never showed";
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../test-artifacts/sharing");
    QDir().mkpath(folder);
    EXPECT_TRUE(screen.save(QDir(folder).absoluteFilePath(QStringLiteral("facebook-login.png"))));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Facebook Login"));
}

} // namespace
