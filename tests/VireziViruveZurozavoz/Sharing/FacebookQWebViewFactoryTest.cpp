/*
 * Builds a real WebKit view from a data: address, so no network is needed, and checks its size
 * limit, its link policy and the address signalled back.
 */
#include "VireziViruveZurozavoz/WebView/FacebookQWebViewFactory.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <QWebPage>
#include <QWebView>

#include <memory>

using Kinemora::Testing::waitUntil;
using namespace Orbel::Rendering;

// The web view is bounded, hands external links out, and reports the address it shows.
TEST(FacebookQWebViewFactory, MakesABoundedViewThatReportsItsAddress)
{
    FacebookQWebViewFactory factory;
    QUrl reported;
    // Connected before the view is made, so an address reported early in the load is not missed.
    QObject::connect(&factory, &FacebookWebViewFactory::urlChanged, [&reported](const QUrl& url) { reported = url; });
    const QUrl page(QStringLiteral("data:text/html,<p>Log in</p>"));
    std::unique_ptr<QWidget> widget(factory.makeWidget(QSize(320, 240), page));
    auto* view = qobject_cast<QWebView*>(widget.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->maximumSize(), QSize(320, 240));
    EXPECT_EQ(view->page()->linkDelegationPolicy(), QWebPage::DelegateExternalLinks);
    ASSERT_TRUE(waitUntil([&reported] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported, page);
}
