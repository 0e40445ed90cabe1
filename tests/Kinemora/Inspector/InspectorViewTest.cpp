// The inspector dock: which page it shows for a selection, which panes it asks, fills and empties, its
// default page with the logo and four links, and the window's panes in their order of priority.
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/AudioInspector.h"
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Inspector/GraphicInspector.h"
#include "Kinemora/Inspector/ImageInspector.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Inspector/VideoInspector.h"

#include "Window/DocumentWindowCommandSupport.h"

#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

// A pane that answers as told and records what the dock asks of it.
class RecordingInspector : public Inspector {
public:
    // The panes of a test write to one list, which the test owns and which must outlive them; the
    // name in front of each entry tells them apart and the list keeps the order across panes.
    RecordingInspector(DocumentWindow* window, QString name, QStringList* calls)
        : Inspector(window)
        , m_name(std::move(name))
        , m_calls(calls)
    {
    }

    QString identifier() const override { return m_name; }
    void disableAllFields() override { *m_calls << m_name + " disable"; }
    // Const as the base class demands; the entry still gets through because the pointer is const,
    // not the list it points to.
    bool handlesSelection(std::shared_ptr<Selection>) const override
    {
        *m_calls << m_name + " asked";
        return handles;
    }
    void inspectSelection(std::shared_ptr<Selection>) override { *m_calls << m_name + " inspect"; }

    // Starts false, so a new pane refuses until a test sets it, and the next question gets the new
    // answer.
    bool handles = false;

private:
    const QString m_name;
    QStringList* const m_calls;
};

// Receives the addresses handed to the desktop.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Qt keeps URL handlers for the whole process and calls this one by the slot's name. While the
    // object lives, an https address lands in `urls` instead of a browser; the destructor must
    // take the handler back, or later tests would call a dead object.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Builds a dock of its own beside the one the window already has, with three recording panes a, b
// and c added in that order. A test sets which panes handle the selection, calls the dock and
// compares the recorded calls.
class InspectorDock : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        photo = photoWithKeyFrames("P", 2);
        addPhotoTrack("(P)");
        view = new InspectorView(window);
        for (const char* name : {"a", "b", "c"}) {
            panes.push_back(new RecordingInspector(window, QLatin1String(name), &calls));
            view->addInspector(panes.back());
        }
    }

    void TearDown() override
    {
        // The view was built on the window, so it is deleted before the base class's teardown
        // runs.
        delete view;
        DocumentWindowCommandTest::TearDown();
    }

    std::shared_ptr<NewMotionPath> photo;
    InspectorView* view = nullptr;
    std::vector<RecordingInspector*> panes;
    QStringList calls;
};

TEST_F(InspectorDock, TheFirstPaneThatHandlesTheSelectionIsShownAndEveryOtherEmptied)
{
    // Adding panes asks them nothing and leaves the default page in front; the first choice waits
    // for a selection change.
    EXPECT_EQ(view->stack()->currentWidget(), view->defaultPage());
    EXPECT_TRUE(calls.isEmpty());

    // The expected calls show the rule: panes are asked in order until one accepts, the ones after
    // it are emptied without being asked, and the chosen pane is filled last. With b and c
    // willing, b is asked and c is not, yet c is disabled before b inspects.
    const struct {
        const char* name;
        std::vector<bool> handles;
        QWidget* shown;
        QStringList calls;
    } cases[] = {
        {"none handles",
         {false, false, false},
         view->defaultPage(),
         {"a asked", "a disable", "b asked", "b disable", "c asked", "c disable"}},
        {"the second and third handle",
         {false, true, true},
         panes[1],
         {"a asked", "a disable", "b asked", "c disable", "b inspect"}},
        {"all handle", {true, true, true}, panes[0], {"a asked", "b disable", "c disable", "a inspect"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t index = 0; index < panes.size(); ++index)
            panes[index]->handles = c.handles[index];
        // The cases share one dock, so the calls of the case before must go; its page stays, which
        // makes the last case a switch from b to a.
        calls.clear();
        view->selectionChanged();
        EXPECT_EQ(view->stack()->currentWidget(), c.shown);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(InspectorDock, ADocumentChangeRefillsOnlyTheShownPaneWhileItStillHandlesTheSelection)
{
    // Both b and c would accept, and b wins by coming first.
    panes[1]->handles = true;
    panes[2]->handles = true;
    view->selectionChanged();

    calls.clear();
    view->documentChanged();
    // The shown pane is asked again and refilled; a and c are neither asked nor emptied.
    EXPECT_EQ(calls, QStringList({"b asked", "b inspect"}));
    EXPECT_EQ(view->stack()->currentWidget(), panes[1]);

    // The shown pane no longer handles it: the whole choice runs again.
    panes[1]->handles = false;
    calls.clear();
    view->documentChanged();
    // b appears twice: first as the shown pane, which now refuses, then in its turn in the full
    // choice that follows and ends at c.
    EXPECT_EQ(calls, QStringList({"b asked", "a asked", "a disable", "b asked", "b disable", "c asked", "c inspect"}));
    EXPECT_EQ(view->stack()->currentWidget(), panes[2]);

    // From the default page a document change chooses afresh.
    panes[2]->handles = false;
    // No pane handles the selection at this point, so this call brings the default page back
    // before the document change is tried.
    view->selectionChanged();
    panes[0]->handles = true;
    calls.clear();
    view->documentChanged();
    EXPECT_EQ(view->stack()->currentWidget(), panes[0]);
    // The default page is no pane, so no extra question comes before the full choice.
    EXPECT_EQ(calls, QStringList({"a asked", "b disable", "c disable", "a inspect"}));
}

TEST_F(InspectorDock, TheImagePaneHandlesNoSelection)
{
    // Tried against the fixture's initial selection, a single key frame and a single segment: the
    // pane refuses all three.
    ImageInspector image(window);
    EXPECT_EQ(image.identifier(), "image");
    EXPECT_FALSE(image.handlesSelection(window->selection()));
    shown().setSingleSelectedKeyFrame(photo->keyFrames()[0]);
    EXPECT_FALSE(image.handlesSelection(window->selection()));
    shown().setSingleSelectedSegment(photo->firstSegment());
    EXPECT_FALSE(image.handlesSelection(window->selection()));
}

TEST_F(InspectorDock, TheDefaultPageShowsTheLogoAndOpensItsFourLinksInTheBrowser)
{
    auto* header = view->defaultPage()->findChild<QLabel*>(QStringLiteral("header"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->pixmap(Qt::ReturnByValue).size(), QSize(240, 52));

    // The labels share one object name and are matched to the texts by position, so their order on
    // the page is checked too.
    const QList<QLabel*> links = view->defaultPage()->findChildren<QLabel*>(QStringLiteral("subline"));
    ASSERT_EQ(links.size(), 4);
    const QStringList texts = {"Online Help Center", "Video Tutorials", "Frequently Asked Questions", "Contact Us"};
    OpenedUrls opened;
    for (int index = 0; index < links.size(); ++index) {
        QLabel* link = links[index];
        EXPECT_TRUE(link->text().contains(">" + texts[index] + "</a>")) << link->text().toStdString();
        // Cuts the address out of the label's markup: what follows the opening quote of href, up
        // to the next quote.
        const QString href = link->text().section(QStringLiteral("href=\""), 1).section('"', 0, 0);
        EXPECT_TRUE(href.startsWith("https://")) << href.toStdString();
        // Emits the signal a click would send. The handler runs before the emit returns, so the
        // count can be checked at once.
        emit link->linkActivated(href);
        ASSERT_EQ(opened.urls.size(), index + 1);
        EXPECT_EQ(opened.urls.last(), QUrl(href));
    }
    // A set drops duplicates, so four entries mean that no two links lead to the same address.
    EXPECT_EQ(QSet<QUrl>(opened.urls.begin(), opened.urls.end()).size(), 4);

    // The dock's own slot is called directly here, and it must reach the desktop services as well.
    view->linkClicked(QUrl(QStringLiteral("https://example.com/clicked")));
    EXPECT_EQ(opened.urls.last(), QUrl(QStringLiteral("https://example.com/clicked")));
}

TEST_F(InspectorDock, TheWindowAddsItsPanesInTheirOrderOfPriority)
{
    // This is the window's own dock, not the fixture's `view`.
    InspectorView* dock = window->inspectorView();
    QStringList identifiers;
    for (Inspector* pane : dock->inspectors()) {
        identifiers << pane->identifier();
        // The stack is the parent of the panes, which is what lets it show one of them at a time.
        EXPECT_EQ(pane->parentWidget(), dock->stack());
    }
    // The order matters because the first pane that accepts a selection wins: moving an entry can
    // change which pane appears where two would accept the same selection.
    EXPECT_EQ(identifiers,
              QStringList({"audio", "keyFrame", "blank", "marker", "motion", "image", "title", "graphic",
                           "photo-layout", "transition", "video"}));
    EXPECT_EQ(dock->stack()->widget(0), dock->defaultPage());
    EXPECT_EQ(dock->inspectors()[0], static_cast<Inspector*>(window->audioInspector()));
    EXPECT_EQ(dock->inspectors()[1], static_cast<Inspector*>(window->keyFrameInspector()));
    EXPECT_EQ(dock->inspectors()[2], static_cast<Inspector*>(window->blankKeyFrameInspector()));
    // `identifiers` was filled from the same list, so a name's position in it is also its pane's
    // index in the dock.
    EXPECT_EQ(dock->inspectors()[identifiers.indexOf("marker")], static_cast<Inspector*>(window->markerInspector()));
    EXPECT_EQ(dock->inspectors()[identifiers.indexOf("motion")],
              static_cast<Inspector*>(window->motionPathInspector()));
    EXPECT_EQ(dock->inspectors()[identifiers.indexOf("title")], static_cast<Inspector*>(window->titleInspector()));
    EXPECT_EQ(dock->inspectors()[identifiers.indexOf("graphic")], static_cast<Inspector*>(window->graphicInspector()));
    EXPECT_EQ(dock->inspectors()[identifiers.indexOf("photo-layout")],
              static_cast<Inspector*>(window->photoLayoutInspector()));
    EXPECT_EQ(dock->inspectors()[identifiers.indexOf("transition")],
              static_cast<Inspector*>(window->transitionInspector()));
    EXPECT_EQ(dock->inspectors().back(), static_cast<Inspector*>(window->videoInspector()));
}

} // namespace

#include "InspectorViewTest.moc"
