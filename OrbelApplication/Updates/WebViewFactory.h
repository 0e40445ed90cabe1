#pragma once
// Makes the view that shows an update's release notes (HTML). Held by a shared pointer, which deletes
// the concrete type. Main thread only.
class QString;
class QWidget;

namespace Orbel::Application {

class WebViewFactory {
public:
    // A new view; the layout it is placed into makes its widget the owner.
    virtual QWidget* makeWidget() = 0;
    // Shows the HTML text in the view made last.
    virtual void setHtml(const QString& html) = 0;

protected:
    ~WebViewFactory() = default;
};

} // namespace Orbel::Application
