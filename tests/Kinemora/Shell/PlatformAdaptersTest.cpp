// The small adapters of the application shell: the release-notes web view and the clipboard converter
// that converts nothing.
#include "Kinemora/Shell/MacPasteboardMimeExtras.h"
#include "Kinemora/Shell/QWebViewFactory.h"

#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QWebViewFactory, MakesAViewWithoutScriptsOrPlugInsThatShowsTheLastHtml)
{
    QWebViewFactory factory;
    // Before any view exists there is nothing to show the text in.
    factory.setHtml(QStringLiteral("<p>nowhere</p>"));

    std::unique_ptr<QWidget> widget(factory.makeWidget());
    auto* view = qobject_cast<QWebView*>(widget.get());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->settings()->testAttribute(QWebSettings::JavascriptEnabled));
    EXPECT_FALSE(view->settings()->testAttribute(QWebSettings::PluginsEnabled));

    factory.setHtml(QStringLiteral("<p>Version 5.3 notes</p><script>document.write('scripted')</script>"));
    factory.setHtml(QStringLiteral("<p>Version 5.4 notes</p><script>document.write('scripted')</script>"));
    const QString shown = view->page()->mainFrame()->toPlainText();
    EXPECT_EQ(shown.trimmed(), "Version 5.4 notes");

    // The view belongs to whoever holds it; once it is gone the factory shows nothing.
    widget.reset();
    factory.setHtml(QStringLiteral("<p>gone</p>"));
}

TEST(MacPasteboardMimeExtras, ConvertsNothingAndPassesBytesThrough)
{
    MacPasteboardMimeExtras extras;
    EXPECT_EQ(extras.convertorName(), "Extras");
    EXPECT_TRUE(extras.flavorFor(QStringLiteral("text/plain")).isEmpty());
    EXPECT_TRUE(extras.mimeFor(QStringLiteral("public.utf8-plain-text")).isEmpty());
    for (const char* mime : {"text/plain", "image/png", "application/kinemora-timeline-data"})
        EXPECT_FALSE(extras.canConvert(QString::fromLatin1(mime), QStringLiteral("public.data"))) << mime;
    EXPECT_TRUE(extras.canConvert(QString(), QStringLiteral("public.data")));

    const QVariant first = extras.convertToMime(QString(), {"first", "second"}, QString());
    EXPECT_EQ(first.toByteArray(), "first");
    EXPECT_FALSE(extras.convertToMime(QString(), {}, QString()).isValid());
    EXPECT_EQ(extras.convertFromMime(QString(), QVariant(QByteArray("bytes")), QString()), QList<QByteArray>{"bytes"});
}

} // namespace
