/*
 * Lists a folder's audio files and reads their tags on a one-thread pool, sending each result to
 * this object's thread as a queued call. Each read has its own shared stop flag: once set, it ends
 * the worker at its next check and silences the calls already queued. A new read and the
 * destructor both set the flag of the read before. m_reading is changed only on the object's
 * thread, so it needs no lock.
 */
#include "Platform/MediaBrowser/Music/MusicFolderReader.h"

#include "Platform/Media/AudioFile.h"
#include "Platform/MediaBrowser/MediaFileTypes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaObject>
#include <QPointer>

#include <exception>

namespace Kinemora::Platform {

namespace {

QStringList audioFilesUnder(const QString& folder, const std::atomic<bool>& stop)
{
    QStringList paths;
    QDirIterator files(folder, musicNameFilters(), QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    // Testing the flag at each file abandons a large tree part-way; the partial list is never
    // announced, because the same flag mutes its queued call.
    while (files.hasNext() && !stop)
        paths << files.next();
    return paths;
}

void readTags(const QString& path, QString& artist, double& seconds)
{
    artist.clear();
    seconds = -1;
    try {
        const std::unique_ptr<AudioFile> file = AudioFile::open(QFile::encodeName(path).toStdString());
        if (!file || !file->hasAudio())
            return;
        artist = QString::fromStdString(file->artist());
        seconds = file->duration();
    } catch (const std::exception&) {
        // The artist may already be set when duration() throws, so both results go back to their
        // unread values.
        artist.clear();
        seconds = -1;
    }
}

} // namespace

MusicFolderReader::MusicFolderReader(QObject* parent)
    : QObject(parent)
{
    // With one thread, a new read begins only after the one before has seen its flag and returned.
    m_pool.setMaxThreadCount(1);
}

MusicFolderReader::~MusicFolderReader()
{
    if (m_stop)
        *m_stop = true;
    // clear drops reads that have not started; the wait is for a running one, which still uses
    // this object.
    m_pool.clear();
    m_pool.waitForDone();
}

void MusicFolderReader::read(const QString& folder)
{
    if (m_stop)
        *m_stop = true;
    m_pool.clear();
    // A fresh flag, not the old one reset, which would revive the earlier read and its queued
    // results. The lambdas share ownership, so the old flag lives on after m_stop is replaced.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    m_reading = true;
    // Queued calls to this object are dropped when it goes; those of a dropped read check its flag.
    m_pool.start([this, folder, stop] {
        const QStringList paths = audioFilesUnder(folder, *stop);
        QMetaObject::invokeMethod(
            this,
            [this, paths, stop] {
                // Checked again on the thread where read sets the flag, so no result of a replaced
                // read arrives after the new one has begun.
                if (!*stop)
                    emit filesListed(paths);
            },
            Qt::QueuedConnection);
        for (const QString& path : paths) {
            if (*stop)
                return;
            QString artist;
            double seconds = -1;
            readTags(path, artist, seconds);
            QMetaObject::invokeMethod(
                this,
                [this, path, artist, seconds, stop] {
                    if (!*stop)
                        emit tagsRead(path, artist, seconds);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this,
            [this, stop] {
                // A replaced read must not clear m_reading, since the newer read is still under
                // way.
                if (!*stop) {
                    m_reading = false;
                    emit finished();
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace Kinemora::Platform
