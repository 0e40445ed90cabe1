/*
 * Builds a size-capped web view without a parent, starts loading the address and passes its clicks
 * and address changes on through the factory's own signals.
 */
#include "VireziViruveZurozavoz/WebView/FacebookQWebViewFactory.h"

#include <QUrl>
#include <QWebPage>
#include <QWebView>

namespace Orbel::Rendering {

QWidget* FacebookQWebViewFactory::makeWidget(const QSize& maximumSize, const QUrl& url)
{
    auto* view = new QWebView;
    view->setMaximumSize(maximumSize);
    view->load(url);
    // linkClicked is emitted only for links the page delegates.
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    connect(view, &QWebView::linkClicked, this, &FacebookWebViewFactory::linkClicked);
    connect(view, &QWebView::urlChanged, this, &FacebookWebViewFactory::urlChanged);
    return view;
}

} // namespace Orbel::Rendering
