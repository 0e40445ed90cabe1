#pragma once
// The view of the update dialog's release notes: a Qt WebKit view with JavaScript and plug-ins off, since
// the notes are downloaded and the engine is no longer maintained. Held by a shared pointer by the
// updater; the view it made belongs to the layout it is put into.
// Thread contract: main thread only.
#include "OrbelApplication/Updates/WebViewFactory.h"

#include <QPointer>

class QWebView;

class QWebViewFactory final : public Orbel::Application::WebViewFactory {
public:
    QWidget* makeWidget() override;
    // Shows the HTML in the view made last, with an empty base address; nothing when that view is gone.
    void setHtml(const QString& html) override;

private:
    QPointer<QWebView> m_web_view;
};
