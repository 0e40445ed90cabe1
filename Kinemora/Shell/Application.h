#pragma once
// The desktop program's application object: its names, version and document filters, the resource sets
// and the translator of the motion model's words (constructor); the action manager and menu bar, the
// usage counters, crash reporter, updater, plug-ins, the first documents and the start-up checks
// (initialize); new documents, quitting, the enabled state of its actions and the slots of the
// application actions.
// Thread contract: main thread only.
#include "OrbelApplication/Application/BaseApplication.h"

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

    // "mailto:" links to the support address with the subject of a bug report or of feedback.
    static QUrl bugReportUrl();
    static QUrl feedbackUrl();
    // "<program folder>/../Resources/Help/index.html".
    static QString helpBookPath();

public slots:
    void newDocument() override;
    void tryToQuit() override;
    void toggleSnapToGrid();
    void toggleTitleSafe();
    void reportBug();
    void sendFeedback();
    // Opens the help book at its overview; nothing when the book is missing.
    void help();
};
