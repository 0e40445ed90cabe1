/*
 * Implements an application and a document window whose behaviour the tests steer through public
 * fields. Reading a file records its path, then either replays a recovery log or opens a window,
 * or fails with the chosen text. Quit requests are only counted.
 */
#include "TestBaseApplication.h"

#include "OrbelApplication/Actions/BaseActionManager.h"

#include <QFileInfo>

#include <stdexcept>

namespace ApplicationTest {

bool WindowDocument::isEmpty() const
{
    return title().isEmpty() && partCount() == 0;
}

TestDocumentWindow::TestDocumentWindow()
    : BaseDocumentWindow(QStringLiteral("Test Document"), QStringLiteral("knm53"), QStringLiteral("kinemora"))
{
    setBaseDocumentModel(std::make_shared<WindowDocument>());
    attachActionManager(nullptr);
    cleanDocument();
}

// The cast is unchecked and relies on the constructor having set a WindowDocument as the model.
WindowDocument& TestDocumentWindow::document() const
{
    return static_cast<WindowDocument&>(*baseDocumentModel());
}

TestBaseApplication::TestBaseApplication(int& argc, char** argv)
    : BaseApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kinemora"));
    setOrganizationName(QStringLiteral("Orbel Works"));
    setOrganizationDomain(QStringLiteral("orbelworks.com"));
    setDocumentNameFilter(QStringLiteral("Test Document (*.knm53 *.knm52 *.knm5 *.knm45 *.knm41 *.knm4)"));
    attachActionManager(new BaseActionManager(this));
}

bool TestBaseApplication::readData(const QByteArray& data, const QString& path, QString& error)
{
    // The path is recorded first, so a read that throws or fails is listed too.
    readPaths.append(path);
    if (readThrows)
        readThrows();
    // A log is decided by its suffix before readSucceeds is looked at, so that switch has no
    // effect on it.
    if (QFileInfo(path).suffix() == QLatin1String("rlf")) {
        registerTestPart();
        return replayFile(data, makeReplayWindow ? makeReplayWindow() : openWindow(), error);
    }
    if (!readSucceeds) {
        error = readError;
        return false;
    }
    didLoadFromPath(path, path, openWindow());
    return true;
}

TestDocumentWindow* TestBaseApplication::openWindow()
{
    auto* window = new TestDocumentWindow;
    window->show();
    return window;
}

void TestBaseApplication::newDocument()
{
    if (newDocumentThrows)
        throw std::runtime_error("no new document today");
    openWindow();
}

void TestBaseApplication::quitEventLoop()
{
    ++quitRequests;
}

// Valid only while the running application object is a TestBaseApplication, since the cast is
// unchecked.
TestBaseApplication& testBaseApplication()
{
    return *static_cast<TestBaseApplication*>(QCoreApplication::instance());
}

} // namespace ApplicationTest
