#pragma once
// The program's about box: logo, name, version, rights notice and web page, over a tab of the credited
// libraries with the licence page of the build, headed by the versions of the libraries the program runs
// with, and a tab of the localizers. Used modally.
// Thread contract: main thread only.
#include <QDialog>

class Application;

class ApplicationAboutDialog : public QDialog {
    Q_OBJECT

public:
    // The application gives the name shown; the version is the process's application version.
    explicit ApplicationAboutDialog(Application* application, QWidget* parent = nullptr);

    // The page at the path, up to its first zero byte, as UTF-8; empty when it cannot be read.
    static QString licencePageText(const QString& path);
};
