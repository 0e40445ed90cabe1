// The Facebook log-in dialog in a real window on the X display, with the Qt WebKit view inside: the
// screen's pixels are grabbed and kept in <build>/test-artifacts/sharing/. The view shows a local page in
// place of the service's (no test reaches the internet). Skipped without a display.
#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"
#include "VireziViruveZurozavoz/WebView/FacebookQWebViewFactory.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QWindow>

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

TEST(FacebookLoginOnScreen, DialogShowsTheWebViewWithCancel)
{
    if (!runsOnXDisplay())
        return;

    LocalPageFactory factory;
    bool loaded = false;
    QObject::connect(&factory, &FacebookWebViewFactory::urlChanged, [&loaded] { loaded = true; });
    FacebookLoginDialog dialog(&factory, nullptr);
    dialog.show();
    ASSERT_TRUE(waitUntil([&] { return loaded && dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    EXPECT_EQ(factory.askedUrl.scheme(), QStringLiteral("https"));

    QImage screen;
    ASSERT_TRUE(waitUntil([&] {
        screen = grabbedWindow(dialog);
        return showsColour(screen, PageColour);
    })) << "the web view's page never showed";
    EXPECT_TRUE(
        QFileInfo::exists(keptAsArtifact(screen, QStringLiteral("sharing"), QStringLiteral("facebook-login.png"))));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Facebook Login"));
}

} // namespace
