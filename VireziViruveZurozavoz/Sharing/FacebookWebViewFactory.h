#pragma once
// Makes the web view of the Facebook log-in: a widget that shows a page and reports, through the factory's
// signals, the links the page hands out and every change of the address it shows.
// Thread contract: main thread only.
#include <QObject>

class QSize;
class QUrl;
class QWidget;

namespace Orbel::Rendering {

class FacebookWebViewFactory : public QObject {
    Q_OBJECT

public:
    // A widget without parent, at most `maximumSize`, showing the page at `url`.
    virtual QWidget* makeWidget(const QSize& maximumSize, const QUrl& url) = 0;

signals:
    void linkClicked(const QUrl& url);
    void urlChanged(const QUrl& url);
};

} // namespace Orbel::Rendering
