#pragma once
// The application object of the desktop program: the 16 ms idle step that runs the main-thread queue,
// exceptions caught at the edges of the event loop, the document windows, opening documents (command
// line, Open dialog, Open Recent), quitting one window at a time with save questions, and the enabled
// state of the application's actions. The program's own application object derives from it.
// Thread contract: main thread only, except addException (any thread).
#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>

#include <boost/shared_ptr.hpp>

class QFileDialog;
class QMenu;
class QTimer;

namespace Orbel::Application {
class CrashReporter;
class Metrics;
class Updater;
} // namespace Orbel::Application

class BaseActionManager;
class BaseApplicationExceptionHandler;
class BaseDocumentWindow;

class BaseApplication : public QApplication {
    Q_OBJECT

public:
    // Qt sees only the program's path; the derived constructor reads the arguments (parseOpenFiles).
    BaseApplication(int argc, char** argv);
    ~BaseApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Once, by main, after construction.
    virtual void initialize();
    // Start-up checks with the services the derived application made; true.
    virtual bool validateApplication(const std::shared_ptr<Orbel::Application::Updater>& updater,
                                     const std::shared_ptr<Orbel::Application::CrashReporter>& crash_reporter,
                                     const std::shared_ptr<Orbel::Application::Metrics>& metrics);
    // Enables new, open, quit, about, clearRecentDocuments, checkForUpdates with an updater, saveAll
    // with a modified window.
    virtual void adjustActions(BaseActionManager* manager);
    // Reads the whole file and hands it to readData; see the .cpp. True when it was read.
    virtual bool openFile(const QString& path);
    // Turns a file's bytes into an open document; false with an error text when it cannot. Here: a new
    // document, the bytes ignored.
    virtual bool readData(const QByteArray& data, const QString& path, QString& error);
    // After readData has read a document: the window carries path and is clean.
    virtual void didLoadFromPath(const QString& source_path, const QString& path, BaseDocumentWindow* window);

    // Stores the manager, builds its menus and follows its menus' openings.
    void attachActionManager(BaseActionManager* manager);
    BaseActionManager* actionManager() const;
    void setUpdater(const std::shared_ptr<Orbel::Application::Updater>& updater);
    bool updateCheckEnabled() const;
    void setUpdateCheckEnabled(bool enabled);

    QString applicationFullName() const;
    void setApplicationFullName(const QString& name);
    // The per-user data folder (Storage/DataLocation.h); created.
    static QString dataLocation();

    // Recovery after a crash (BaseApplicationRecovery.cpp). The start-up check: offers the usable
    // recovery logs that belong to no open document and no running program, opens the chosen ones and
    // deletes the unusable ones; see the .cpp.
    void checkForRecoveryFiles(int version, const QString& application_name);
    // Loads the log's source document into the window and applies the log's whole records to it. False
    // with an error text, the window deleted, when the log is of another version or application or its
    // source document is gone; a record that names no object throws, the records before it applied.
    bool replayFile(const QByteArray& data, BaseDocumentWindow* window, QString& error);

    // The visible, parentless document windows that Qt may show, in the order they were made.
    QList<BaseDocumentWindow*> baseDocumentWindows() const;
    // The active window when it is a document window, else its parent when that is one.
    BaseDocumentWindow* frontBaseDocumentWindow() const;
    // What menu commands address: the active document window, or the one holding the active dock widget.
    BaseDocumentWindow* commandBaseDocumentWindow() const;
    bool isQuitting() const;
    // The crash reporter the start-up checks were given; null before them or without one.
    std::shared_ptr<Orbel::Application::CrashReporter> crashReporter() const;

    // Opening documents (BaseApplicationOpening.cpp).
    QString documentNameFilter() const;
    void setDocumentNameFilter(const QString& filter);
    // The file-dialog filter of recovery logs; its suffix is not a document suffix.
    QString recoveryDocumentNameFilter() const;
    void setRecoveryDocumentNameFilter(const QString& filter);
    QStringList documentExtensions() const;
    void parseOpenFiles(int argc, char** argv);
    QStringList parsedOpenFiles() const;
    void openParsedFiles();
    void noteNewRecentDocument(const QString& path);
    QStringList recentDocuments() const;
    QFileDialog* openDialog() const;

public slots:
    void activateWindow();
    // Raises every document window, minimised ones shown again, the front one last so that it stays in front.
    void bringAllToFront();
    void documentCloseCanceled();
    void documentCloseAccepted();
    void openRecentDocument();
    void clearRecentDocuments();
    virtual void newDocument() = 0;
    virtual void openDocument();
    virtual void aboutApplication();
    virtual void checkForUpdates();
    virtual void requestRestart();
    virtual void tryToQuit();
    virtual void saveAll();
    // Queues the report for the crash reporter; nothing without one. Any thread.
    void addException(const QString& text);
    virtual void idle();
    virtual void openFiles(const QStringList& paths);
    void aboutToShowMenu(QMenu* menu);
    void continueQuit();

protected:
    bool event(QEvent* event) override;
    // Ends the Qt event loop; the one place the quit sequence leaves through.
    virtual void quitEventLoop();

private:
    bool m_quitting = false;
    QString m_full_name;
    QString m_document_name_filter;
    QString m_recovery_document_name_filter;
    QStringList m_parsed_open_files;
    // What the failure box of openFile adds while the recovery check opens a log; empty otherwise.
    QString m_open_failure_note;
    QFileDialog* m_open_dialog = nullptr;
    QTimer* m_idle_timer = nullptr;
    BaseActionManager* m_action_manager = nullptr;
    std::shared_ptr<Orbel::Application::Updater> m_updater;
    std::shared_ptr<Orbel::Application::CrashReporter> m_crash_reporter;
    std::shared_ptr<Orbel::Application::Metrics> m_metrics;
    // Shared with the exception manager, which outlives this object; told when this object goes.
    boost::shared_ptr<BaseApplicationExceptionHandler> m_exception_handler;
};
