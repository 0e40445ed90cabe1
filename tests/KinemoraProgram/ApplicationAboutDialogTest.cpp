// The about box: its title and texts, the nine credited libraries, the localizers, the licence page read
// from its resource and headed by the versions of the libraries the process has loaded, the ways the modal run ends, its links, and the about action that shows it.
#include "Kinemora/Shell/ApplicationAboutDialog.h"
#include "Kinemora/Shell/Application.h"

#include "OrbelApplication/Actions/BaseActionManager.h"

#include "OpenedUrls.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

// The cast is unchecked: the running program must have made its application object as an
// Application before a test calls this.
Application& aboutTestApplication()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

// Dereferences the search result directly, so the dialog must already hold a tab widget; the first
// one found is used.
QTabWidget& aboutTabs(QDialog& dialog)
{
    return *dialog.findChild<QTabWidget*>();
}

// The labels of the tab's own layout, top to bottom.
QList<QLabel*> creditLabels(QDialog& dialog)
{
    // A label nested inside another widget of the tab is left out, which keeps the rows countable
    // by index.
    return aboutTabs(dialog).widget(0)->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// Lets Qt parse the markup, so tags drop out and entities are decoded: "Uses the <a href=...>Qt
// 5.4 Library</a>" becomes "Uses the Qt 5.4 Library".
QString shownText(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// The targets and texts of the label's links, in order.
QList<QPair<QString, QString>> linksOf(const QString& richText)
{
    QList<QPair<QString, QString>> links;
    // Matches an anchor whose single attribute is a double-quoted href and whose text has no tags
    // inside. An anchor written in another form is skipped, and the link counts checked by the
    // tests would then come out too low.
    const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>"));
    for (auto match = link.globalMatch(richText); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        links.append({found.captured(1), found.captured(2)});
    }
    return links;
}

// The version in the real file name of the library the process has mapped: "5.15.8" for
// ".../libQt5Core.so.5.15.8" and the prefix "libQt5Core.so.".
QString mappedLibraryVersion(const QString& prefix)
{
    // Linux lists the process's mapped files here. Such a file reports a size of zero, so it is
    // read in one go and then split, not read line by line until an end that its size would give
    // wrongly.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    // The slash ties the prefix to the start of the file name, escaping keeps its dots literal,
    // and the end anchor makes the version run to the end of the line. A line with anything after
    // the version, such as the mark for a deleted file, doesn't match.
    const QRegularExpression mapped("/" + QRegularExpression::escape(prefix) + "([0-9.]+)$");
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = mapped.match(QString::fromUtf8(line));
        // A library is usually mapped in several pieces, each on its own line with the same path,
        // so the first hit is enough.
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

// Runs the dialog modally; once it shows, `act` runs inside the modal run. A dialog that `act` leaves open
// is a failure and is ended with -1.
int execWhile(QDialog& dialog, const std::function<void()>& act)
{
    // Queued before exec() starts, the timer fires inside the dialog's own event loop. The
    // captured references stay valid because exec() blocks this function until the dialog ends.
    QTimer::singleShot(0, &dialog, [&] {
        if (waitUntil([&] { return dialog.isVisible(); }))
            act();
        // Without this limit a dialog left open would block the whole suite. The code -1 differs
        // from both Rejected (0) and Accepted (1), so a caller comparing the result fails as well.
        if (!waitUntil([&] { return !dialog.isVisible(); }, std::chrono::milliseconds(5000))) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.done(-1);
        }
    });
    return dialog.exec();
}

// One dialog for the tests that only read it: each one lays out the whole licence page.
class ApplicationAboutDialogContent : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one dialog and must leave
    // it as they found it.
    static void SetUpTestSuite() { shared = new ApplicationAboutDialog(&aboutTestApplication()); }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }
    static ApplicationAboutDialog* shared;
    // Bound anew for each test's fixture object, which is constructed after the suite's set-up has
    // made the dialog.
    ApplicationAboutDialog& dialog = *shared;
};

ApplicationAboutDialog* ApplicationAboutDialogContent::shared = nullptr;

TEST_F(ApplicationAboutDialogContent, ShowsNameVersionWebPageAndTheLicensesTabFirst)
{
    const QString version = QCoreApplication::applicationVersion();
    EXPECT_EQ(dialog.windowTitle(), "About Kinemora " + version);

    QStringList texts;
    // Searches the whole dialog, not just one tab, so the credit rows are among these texts too.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("<h1>Kinemora</h1>"));
    EXPECT_TRUE(texts.contains("<b>Version " + version + "</b>"));
    // The filter is a case-sensitive substring match; a second label with this word anywhere in
    // the dialog would fail the check.
    EXPECT_TRUE(texts.filter("Copyright").size() == 1) << texts.join('\n').toStdString();
    const QStringList website = texts.filter("Website");
    ASSERT_EQ(website.size(), 1);
    EXPECT_EQ(linksOf(website[0]),
              (QList<QPair<QString, QString>>{{"https://www.kinemora.example/", "Kinemora Website"}}));

    // The logo is recognised by being the first label found, so a label placed ahead of it in the
    // dialog would be tested in its stead.
    auto* logo = dialog.findChildren<QLabel*>().value(0);
    ASSERT_NE(logo, nullptr);
    ASSERT_FALSE(logo->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(logo->pixmap(Qt::ReturnByValue).size(), QSize(96, 96));

    QTabWidget& tabs = aboutTabs(dialog);
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), "Licenses");
    EXPECT_EQ(tabs.tabText(1), "Localizers");
    EXPECT_EQ(tabs.currentIndex(), 0);

    auto* page = tabs.widget(0)->findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isReadOnly());
    EXPECT_GE(page->minimumHeight(), 40);
    // The build's page: its table of contents names the packages behind the linked libraries.
    EXPECT_TRUE(page->toPlainText().contains("libqt5core5a")) << page->toPlainText().left(500).toStdString();

    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // Compares the full set of standard buttons, so an added one fails as surely as a missing
    // Close.
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Close);
}

TEST_F(ApplicationAboutDialogContent, TheLicencePageOpensWithTheVersionsOfTheLibrariesTheProcessLoaded)
{
    // Pairs the start of a library's file name with the words that stand right before its version
    // on the page. With libQt5Core.so.5.15.8 mapped, the text looked for is "Qt 5.15.8".
    struct Library {
        const char* mappedAs;
        const char* shownAs;
    };
    const Library libraries[] = {
        {"libQt5Core.so.", "Qt "},           {"libboost_thread.so.", "Boost "}, {"libavformat.so.", "(libavformat "},
        {"libavcodec.so.", ", libavcodec "}, {"libexiv2.so.", "Exiv2 "},
    };
    auto* page = aboutTabs(dialog).widget(0)->findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    const QString text = page->toPlainText();
    // Keeps what stands before the first such heading, so a name or version in the licence texts
    // below can't satisfy the checks.
    const QString versions = text.section(QStringLiteral("Licenses of the libraries"), 0, 0);
    EXPECT_TRUE(versions.startsWith("Library versions this program runs with")) << text.left(500).toStdString();
    for (const Library& library : libraries) {
        SCOPED_TRACE(library.mappedAs);
        const QString version = mappedLibraryVersion(QLatin1String(library.mappedAs));
        // An empty version has to stop the test here: the search below would otherwise succeed on
        // the library's name alone.
        ASSERT_FALSE(version.isEmpty()) << "not loaded";
        EXPECT_TRUE(versions.contains(QLatin1String(library.shownAs) + version)) << versions.toStdString();
    }
    // FFmpeg's own release leads its line.
    EXPECT_TRUE(versions.contains(QRegularExpression("\\nFFmpeg [0-9]+\\.[0-9]+[^\\n]* \\(libavformat ")))
        << versions.toStdString();
    // The credits above the page stay the fixed text they are.
    EXPECT_EQ(linksOf(creditLabels(dialog).value(0)->text()).value(0).second, "Qt 5.4 Library");
}

TEST_F(ApplicationAboutDialogContent, CreditsTheNineLibrariesAsFixedText)
{
    // The first three fields join into the sentence a row shows: "Uses the " + "Qt 5.4 Library" +
    // ", licensed under " + "LGPL 2.1". The flag tells whether the licence name is a link as well;
    // for Appscript it isn't, so that row has one link.
    struct Credit {
        const char* library;
        const char* under;
        const char* licence;
        bool licenceLinked;
    };
    const Credit credits[] = {
        {"Qt 5.4 Library", ", licensed under ", "LGPL 2.1", true},
        {"Boost 1.57 Library", ", licensed under ", "Boost License 1.0", true},
        {"Mesa 6.3 Library", ", licensed under ", "Mesa License", true},
        {"TagLib 1.6.1 Library", ", licensed under ", "MPL 1.1 License", true},
        {"Expat XML Parser 2.0.1", ", licensed under ", "MIT License", true},
        {"zlib Library 1.2.5", ", licensed under a ", "BSD License", true},
        {"Adobe XMP Toolkit 5.1.2", ", licensed under a ", "BSD License", true},
        {"BDAlias 1.2.2 Library", ", licensed under ", "MIT License", true},
        {"Appscript", ", licensed under a ", "BSD License", false},
    };
    const QList<QLabel*> labels = creditLabels(dialog);
    // Must hold before the loop, which indexes the labels by row.
    ASSERT_EQ(labels.size(), 9);
    for (int row = 0; row < 9; ++row) {
        const Credit& credit = credits[row];
        SCOPED_TRACE(credit.library);
        QLabel* label = labels[row];
        EXPECT_EQ(shownText(label->text()), QString("Uses the ") + credit.library + credit.under + credit.licence);
        // With this set the label opens a clicked link through the desktop itself instead of
        // emitting a signal.
        EXPECT_TRUE(label->openExternalLinks());
        const auto links = linksOf(label->text());
        // Stops before the second link is read when there is none.
        ASSERT_EQ(links.size(), credit.licenceLinked ? 2 : 1);
        EXPECT_EQ(links[0].second, credit.library);
        EXPECT_TRUE(links[0].first.startsWith("https://www.kinemora.example/credits/")) << links[0].first.toStdString();
        if (credit.licenceLinked) {
            EXPECT_EQ(links[1].second, credit.licence);
            EXPECT_TRUE(links[1].first.startsWith("https://www.kinemora.example/credits/"));
            EXPECT_NE(links[1].first, links[0].first);
        }
    }
}

TEST_F(ApplicationAboutDialogContent, CreditsTheLocalizersInOneReadOnlySentenceByTeam)
{
    auto* text = aboutTabs(dialog).widget(1)->findChild<QTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(),
              "Localized by the French localization team (French), the Italian localization team (Italian), the "
              "Japanese localization team (Japanese), the Norwegian localization team (Norwegian), the Spanish "
              "localization team (Spanish), the Swedish localization team (Swedish).");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->maximumWidth(), 460);
    EXPECT_EQ(text->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The style combines shape and shadow; being equal to the shape alone means no shadow value is
    // set.
    EXPECT_EQ(text->frameStyle(), QFrame::StyledPanel);
    EXPECT_TRUE(text->styleSheet().contains("background-color: transparent"));
}

TEST(ApplicationAboutDialog, TheLicencePageIsReadUpToAZeroByteAsUtf8AndAMissingOneIsEmpty)
{
    TemporaryFolder folder;
    // The explicit length carries the zero byte and what follows into the file, where a plain
    // literal would end at the zero. Of the 30 bytes, 23 are the paragraph (the ç takes two and
    // the dash three), one is the zero and six begin the second paragraph.
    const QString cut =
        folder.writeFile("cut.html", QByteArray("<p>Fran\xc3\xa7ois \xe2\x80\x94 ok</p>\0<p>junk</p>", 30));
    EXPECT_EQ(ApplicationAboutDialog::licencePageText(cut),
              QString::fromUtf8("<p>Fran\xc3\xa7ois \xe2\x80\x94 ok</p>"));
    const QString whole = folder.writeFile("whole.html", "<p>all</p>\n");
    // The final line break is part of the result: nothing is trimmed.
    EXPECT_EQ(ApplicationAboutDialog::licencePageText(whole), "<p>all</p>\n");
    // A null string equals an empty one in this comparison, so the check accepts either. The same
    // goes for the absent resource path below.
    EXPECT_EQ(ApplicationAboutDialog::licencePageText(folder.filePath("missing.html")), QString());
    EXPECT_EQ(ApplicationAboutDialog::licencePageText(":/NoSuchLicenses.txt"), QString());
}

TEST(ApplicationAboutDialog, CloseEscapeAndTheWindowsCloseButtonEndTheModalRun)
{
    struct Way {
        const char* name;
        std::function<void(QDialog&)> close;
    };
    const Way ways[] = {
        {"Close",
         [](QDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click(); }},
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"window close", [](QDialog& dialog) { dialog.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets a fresh dialog, so one way's outcome can't carry over to the next.
        ApplicationAboutDialog dialog(&aboutTestApplication());
        // The three ways all give Rejected; a way that fails to close the dialog is ended by the
        // helper with -1 instead.
        EXPECT_EQ(execWhile(dialog, [&] { way.close(dialog); }), QDialog::Rejected);
    }
}

TEST(ApplicationAboutDialog, ALinkClickGoesToTheDesktopAndTheDialogStaysOpen)
{
    // Created before the click so that it is in place when the link is opened.
    OpenedUrls opened({"https"});
    ApplicationAboutDialog dialog(&aboutTestApplication());
    bool stayedOpen = false;
    execWhile(dialog, [&] {
        QLabel* label = creditLabels(dialog).value(0);
        // Inside the library's name, after "Uses the ".
        const QFontMetrics metrics(label->font());
        // The width of "Uses the Qt" puts the point just where "Qt" ends, with the rest of "Qt 5.4
        // Library" still to its right. The middle of the height hits the text because the sentence
        // is taken to be on one line.
        const QPoint inName(label->contentsRect().left() + metrics.horizontalAdvance("Uses the Qt"),
                            label->contentsRect().center().y());
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, inName);
        // A timeout isn't asserted here: the code goes on to close the dialog, and the count after
        // the run reports the absent link.
        waitUntil([&] { return !opened.urls.isEmpty(); }, std::chrono::milliseconds(2000));
        // Must be read before Escape, which hides the dialog.
        stayedOpen = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Exactly one, so a click that opened its link twice would fail too.
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], QUrl("https://www.kinemora.example/credits/qt/"));
    EXPECT_TRUE(stayedOpen);
}

TEST(ApplicationAboutDialog, TheAboutActionShowsItModallyUntilItCloses)
{
    QString shownClass;
    QString shownTitle;
    // Has to be queued before the action is triggered, since the trigger doesn't return while the
    // dialog runs.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(waitUntil([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }));
        auto* shown = static_cast<QDialog*>(QApplication::activeModalWidget());
        // Class and title are copied out while the dialog is up; after the reject it may be gone
        // by the time the checks run.
        shownClass = shown->metaObject()->className();
        shownTitle = shown->windowTitle();
        shown->reject();
    });
    // Blocks in the modal run until the timer's code rejects the dialog, so the checks below see
    // its final state.
    aboutTestApplication().actionManager()->action("about")->trigger();
    EXPECT_EQ(shownClass, "ApplicationAboutDialog");
    EXPECT_EQ(shownTitle, "About Kinemora " + QCoreApplication::applicationVersion());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
