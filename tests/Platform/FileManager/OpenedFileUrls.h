#pragma once
// Takes the place of the desktop's handler for file URLs while it lives and records what it is asked to
// open, so a test opens no real window.
#include <QList>
#include <QObject>
#include <QUrl>

class OpenedFileUrls : public QObject {
    Q_OBJECT
public:
    OpenedFileUrls();
    ~OpenedFileUrls() override;

    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl& url);
};
