#pragma once
// Receives the addresses the program hands to the desktop (QDesktopServices::openUrl) for the given schemes,
// while it lives.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class OpenedUrls : public QObject {
    Q_OBJECT

public:
    explicit OpenedUrls(const QStringList& schemes);
    ~OpenedUrls() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url);

private:
    QStringList m_schemes;
};
