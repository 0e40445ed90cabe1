#pragma once
// A stand-in for the desktop's file manager: owns org.freedesktop.FileManager1 on a connection of its
// own to the session bus while it lives, and records the items it is asked to show.
#include <QList>
#include <QObject>
#include <QStringList>

class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    FakeFileManager();
    ~FakeFileManager() override;

    // The service name and the object are registered.
    bool registered() const { return m_registered; }

    QList<QStringList> shownItems;
    QStringList startupIds;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId);

private:
    bool m_registered = false;
};
