#pragma once
// Copies every local media file of a document into one folder, into the subfolder of its kind
// ("Photos", "Video", "Audio", "Graphics"), on a thread of its own. The files to copy are read from the
// document when the thread is made, on the main thread; the thread itself sees only that list and the
// file system, so the document may change meanwhile. Each copy is reported by a queued signal; a copy is
// made under a name that is free when it is made (another gather into the folder at once takes another
// name), it never overwrites a file, and one that fails leaves nothing behind and removes nothing another
// made. Only regular files are copied. The object deletes itself once its
// thread has finished.
// Thread contract: made, started and cancelled on the main thread; run on its own thread.
#include <QDir>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "MotionFramework/Core/MediaReference.h"

class DocumentModel;

class GatherMediaThread : public QThread {
    Q_OBJECT

public:
    // One media reference to gather: its local path (empty for one that is no local file, counted but
    // never copied) and the subfolder of its kind.
    struct Item {
        QString path;
        QString subfolder;
    };

    // Reads the document's media references (main thread only).
    GatherMediaThread(const std::shared_ptr<DocumentModel>& model, const QDir& folder);
    GatherMediaThread(std::vector<Item> items, const QDir& folder);
    ~GatherMediaThread() override;

    // The references of the document as the thread gathers them, by subfolder and then path.
    static std::vector<Item> itemsOf(const DocumentModel& model);
    static QString subfolderForRole(Orbel::MotionFramework::MediaReference::MediaRole role);
    const std::vector<Item>& items() const { return m_items; }
    bool isCanceled() const { return m_canceled.load(); }

signals:
    // Thousandths of the references handled.
    void progress(int value);
    void notifyChangedPath(const QString& old_path, const QString& new_path);
    void notifyFailedPath(const QString& failed_path);
    void notifyFinished(bool canceled);

public slots:
    // Stops the run before the next reference; the copy under way finishes.
    void userCancel();

protected:
    void run() override;
    // Copies the bytes of the open source into the open destination, a file this thread has just made.
    // True on success.
    virtual bool copyFile(int source, int destination);

private:
    void gatherItem(const Item& item);
    // The copy of the regular file at path in target, under name or its first free counted form; nothing
    // when it could not be made, and then nothing of it is left.
    std::optional<QString> copyIntoFreeName(const QString& path, const QDir& target, const QString& name);

    std::vector<Item> m_items;
    QDir m_folder;
    std::atomic<bool> m_canceled{false};
};
