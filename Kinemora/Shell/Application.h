#pragma once
// The desktop program's application object: its names, version and document filters, the resource sets
// and the translator of the motion model's words (constructor); the action manager and menu bar, the
// usage counters, crash reporter, updater, plug-ins, the first documents and the start-up checks
// (initialize); new documents, quitting, the enabled state of its actions and the slots of the
// application actions.
// Thread contract: main thread only.
#include "OrbelApplication/Application/BaseApplication.h"

#include <QUrl>

#include <functional>

class DocumentWindow;

class Application : public BaseApplication {
    Q_OBJECT

public:
    // The arguments are passed on unchanged; the documents they name are collected, not opened.
    Application(int argc, char** argv);
    ~Application() override;

    void initialize() override;
    // Opens the collected documents, then an untitled one when no document window is open.
    void openStartupDocuments();
    void adjustActions(BaseActionManager* manager) override;

    // Reading by suffix (ApplicationReading.cpp): a new shown window reads the file, without undo steps,
    // the older formats through the legacy loader; a recovery log is replayed. False with a message for an
    // unknown suffix and for a failed replay; a reader that throws closes its window and passes the
    // exception on.
    bool readData(const QByteArray& data, const QString& path, QString& error) override;
    // The movie learns where its file was read from; then the window takes the path it saves to.
    void didLoadFromPath(const QString& source_path, const QString& path, BaseDocumentWindow* window) override;
    // A current document read into a new shown window that keeps its path; a failure is logged and the
    // window stays. Another suffix is a failed check.
    DocumentWindow* readDataDirect(const QString& path);

    // "mailto:" links to the support address with the subject of a bug report or of feedback.
    static QUrl bugReportUrl();
    static QUrl feedbackUrl();
    // "<program folder>/../Resources/Help/index.html".
    static QString helpBookPath();
    // What hands the mail links of reportBug and sendFeedback to the desktop: true when a mail program was
    // started. The desktop services by default; tests put a fake in their place, an empty one puts them back.
    void setMailOpener(std::function<bool(const QUrl&)> opener);

public slots:
    // The preferences dialog over the process's preferences, application-modal; returns when it closes.
    void preferencesDialog();
    void newDocument() override;
    void tryToQuit() override;
    // Shows the about box modally.
    void aboutApplication() override;
    void toggleSnapToGrid();
    void toggleTitleSafe();
    // The title panes' shared font and colour panels; one already open stays as it is.
    void showFonts();
    void showColors();
    // A new message to the support address in the mail program; a warning with the address and subject
    // when no mail program could be started.
    void reportBug();
    void sendFeedback();
    // Opens the help book at its overview; nothing when the book is missing.
    void help();

private:
    void openMail(const QUrl& url, const QString& command);

    std::function<bool(const QUrl&)> m_mail_opener;
};
