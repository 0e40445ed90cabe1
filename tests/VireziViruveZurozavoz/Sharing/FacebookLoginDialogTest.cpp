#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"
#include "VireziViruveZurozavoz/Sharing/FacebookWebViewFactory.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QUrl>
#include <QWidget>

using namespace Orbel::Rendering;

namespace {

// Shows nothing; records what the dialog asked for, and the test plays the view's address changes.
class FakeWebViewFactory : public FacebookWebViewFactory {
public:
    QWidget* makeWidget(const QSize& maximumSize, const QUrl& url) override
    {
        askedSize = maximumSize;
        askedUrl = url;
        return new QWidget;
    }

    QSize askedSize;
    QUrl askedUrl;
};

SharingSettings webHost(const QString& host)
{
    SharingSettings settings;
    settings.facebookWebHost = host;
    return settings;
}

} // namespace

TEST(FacebookLoginDialog, AsksForTheAuthorisationPageOverHttps)
{
    FakeWebViewFactory factory;
    FacebookLoginDialog dialog(&factory, nullptr, webHost(QStringLiteral("web.test:8443")));
    EXPECT_EQ(factory.askedSize, QSize(320, 240));
    EXPECT_EQ(factory.askedUrl.toString(QUrl::FullyEncoded),
              QStringLiteral("https://web.test:8443/dialog/oauth?client_id=908213572084630"
                             "&redirect_uri=https%3A%2F%2Fweb.test%3A8443%2Fconnect%2Flogin_success.html"
                             "&scope=video_upload&response_type=token&display=wap"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Facebook Login"));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Sheet));
}

TEST(FacebookLoginDialog, TakesTheTokenOnlyFromTheSuccessPage)
{
    const struct {
        const char* url;
        const char* token; // null: the dialog stays open
    } cases[] = {
        {"https://web.test/connect/login_success.html#access_token=AbC123&expires_in=5183", "AbC123"},
        {"https://web.test/connect/login_success.html?access_token=AbC123", "AbC123"},
        {"https://web.test/connect/login_success.html#access_token=a%2Bb%20c", "a+b c"},
        {"https://web.test/connect/login_success.html#expires_in=5183", nullptr},
        {"https://web.test/connect/login_success.html#access_token=", nullptr},
        {"https://web.test/dialog/oauth?next=https://web.test/connect/login_success.html#access_token=X", nullptr},
        {"https://web.test/connect/LOGIN_SUCCESS.html#access_token=X", nullptr},
        {"http://web.test/connect/login_success.html#access_token=X", nullptr},
        {"https://other.test/connect/login_success.html#access_token=X", nullptr},
        {"https://WEB.test/connect/login_success.html#access_token=Upper", "Upper"},
    };
    for (const auto& c : cases) {
        FakeWebViewFactory factory;
        FacebookLoginDialog dialog(&factory, nullptr, webHost(QStringLiteral("web.test")));
        dialog.open();
        emit factory.urlChanged(QUrl(QLatin1String(c.url)));
        if (c.token) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.url;
            EXPECT_EQ(dialog.token(), QLatin1String(c.token)) << c.url;
        } else {
            EXPECT_TRUE(dialog.isVisible()) << c.url;
            EXPECT_TRUE(dialog.token().isEmpty()) << c.url;
        }
        dialog.reject();
    }
}

TEST(FacebookLoginDialog, CancelEndsWithoutAToken)
{
    FakeWebViewFactory factory;
    FacebookLoginDialog dialog(&factory, nullptr, webHost(QStringLiteral("web.test")));
    int result = -1;
    QObject::connect(&dialog, &QDialog::finished, [&result](int finished) { result = finished; });
    dialog.open();
    dialog.reject();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(dialog.token().isEmpty());
}
