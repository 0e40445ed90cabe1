/*
 * Makes a script-free web view for a layout and fills it later, holding only a weak pointer in
 * between.
 */
#include "Kinemora/Shell/QWebViewFactory.h"

#include <QUrl>
#include <QWebSettings>
#include <QWebView>

QWidget* QWebViewFactory::makeWidget()
{
    auto* view = new QWebView;
    QWebSettings* settings = view->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
    m_web_view = view;
    return view;
}

void QWebViewFactory::setHtml(const QString& html)
{
    // The QPointer turns null when the view is destroyed.
    if (m_web_view)
        m_web_view->setHtml(html, QUrl());
}
