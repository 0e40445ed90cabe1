#pragma once
// A release-notes view over QTextBrowser for the update dialog in tests: rich text only, no remote
// loading, and it remembers what it was asked to show.
#include "OrbelApplication/Updates/WebViewFactory.h"

#include <QPointer>
#include <QString>

class QTextBrowser;

namespace ApplicationTest {

class TextViewFactory final : public Orbel::Application::WebViewFactory {
public:
    QWidget* makeWidget() override;
    void setHtml(const QString& html) override;

    QString shownHtml;

private:
    QPointer<QTextBrowser> m_view;
};

} // namespace ApplicationTest
