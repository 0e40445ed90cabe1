#pragma once
// The application object of the framework's test suite: a BaseApplication whose documents are test
// documents in plain document windows, whose reading of files the tests steer, and whose quitting is
// counted instead of ending the event loops that dialogs and tests run.
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "TestDocument.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ApplicationTest {

// A test document that is empty while it has no title and no parts.
class WindowDocument : public TestDocument {
public:
    bool isEmpty() const override;
};

// A document window over a WindowDocument, with the test document's extension and root.
class TestDocumentWindow : public BaseDocumentWindow {
    Q_OBJECT

public:
    TestDocumentWindow();
    WindowDocument& document() const;
};

class TestBaseApplication : public BaseApplication {
    Q_OBJECT

public:
    TestBaseApplication(int& argc, char** argv);

    // How readData answers: a new window holding the path, or false with this error text. A recovery log
    // ("rlf") is replayed into a new window instead, as the program does.
    bool readSucceeds = true;
    QString readError;
    QStringList readPaths;
    // When set, readData runs it before anything else: a test's reader that throws.
    std::function<void()> readThrows;
    bool newDocumentThrows = false;
    // Makes the window a recovery log is replayed into, for documents of another kind; a test document
    // window when empty.
    std::function<BaseDocumentWindow*()> makeReplayWindow;
    int quitRequests = 0;

    bool readData(const QByteArray& data, const QString& path, QString& error) override;
    // Opens a window as newDocument does and returns it.
    TestDocumentWindow* openWindow();

public slots:
    void newDocument() override;

protected:
    void quitEventLoop() override;
};

TestBaseApplication& testBaseApplication();

} // namespace ApplicationTest
