/*
 * Turns a document's media references into a sorted list while the object is made, then works
 * through that list on the worker thread. run() hands each item to gatherItem(), which picks the
 * subfolder and calls copyIntoFreeName(), and that calls copyFile() for the bytes. Results travel
 * back only as signals. After the start the two threads share just m_canceled, which is why it is
 * atomic while m_items and m_folder need no lock.
 */
#include "Kinemora/Dialogs/GatherMediaThread.h"

#include <algorithm>
#include <tuple>

#include "Kinemora/Dialogs/UniqueFileInDirectory.h"
#include "Kinemora/Document/DocumentModel.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/String.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MF = Orbel::MotionFramework;

GatherMediaThread::GatherMediaThread(const std::shared_ptr<DocumentModel>& model, const QDir& folder)
    : GatherMediaThread(itemsOf(*model), folder)
{
}

GatherMediaThread::GatherMediaThread(std::vector<Item> items, const QDir& folder)
    : m_items(std::move(items))
    , m_folder(folder)
{
    // The object must come from new and must not be used after finished: deleteLater leaves the
    // deletion to the event loop of the thread the object lives in.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

GatherMediaThread::~GatherMediaThread() = default;

QString GatherMediaThread::subfolderForRole(MF::MediaReference::MediaRole role)
{
    switch (role) {
    case MF::MediaReference::MEDIA_ROLE_NONE:
    case MF::MediaReference::MEDIA_ROLE_IMAGE:
        return QStringLiteral("Photos");
    case MF::MediaReference::MEDIA_ROLE_VIDEO:
        return QStringLiteral("Video");
    case MF::MediaReference::MEDIA_ROLE_AUDIO:
        return QStringLiteral("Audio");
    case MF::MediaReference::MEDIA_ROLE_GRAPHIC:
        return QStringLiteral("Graphics");
    }
    // Reached by a role value that no case names, so such a reference still gets a subfolder.
    return QStringLiteral("Photos");
}

std::vector<GatherMediaThread::Item> GatherMediaThread::itemsOf(const DocumentModel& model)
{
    const auto references = std::make_shared<MF::MediaReferences>();
    model.motionModel()->buildMediaReferences(references);
    std::vector<Item> items;
    for (const auto& reference : references->vector()) {
        const Orbel::Foundation::URL url = reference->URL();
        const QString path = url.isLocalFileURL() ? Orbel::Foundation::getQString(url.localFile()) : QString();
        items.push_back({path, subfolderForRole(reference->mediaRole())});
    }
    // The set orders its members by address; by subfolder and path, files of one name always get their free
    // names in the same order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.subfolder, a.path) < std::tie(b.subfolder, b.path);
    });
    return items;
}

void GatherMediaThread::userCancel()
{
    m_canceled.store(true);
}

void GatherMediaThread::run()
{
    const std::size_t count = m_items.size();
    for (std::size_t handled = 0; handled < count; ++handled) {
        if (m_canceled.load())
            break;
        gatherItem(m_items[handled]);
        // Multiplied before dividing, as the division is whole: three items report 333, 666 and
        // 1000. An empty list never gets here, so count is not zero.
        emit progress(static_cast<int>((handled + 1) * 1000 / count));
    }
    // Read afresh, so a cancel that arrives during the last item is reported as one although every
    // item was handled.
    emit notifyFinished(m_canceled.load());
}

void GatherMediaThread::gatherItem(const Item& item)
{
    if (item.path.isEmpty())
        return;
    const QFileInfo source(item.path);
    const QDir target(m_folder.absoluteFilePath(item.subfolder));
    // A file already in its subfolder stays as it is and sends no signal; without this it would be
    // copied beside itself under a counted name.
    if (source.absoluteDir() == target)
        return;
    // The result is not used because mkdir also returns false for a folder that is already there;
    // the exists() check decides.
    m_folder.mkdir(item.subfolder);
    if (!target.exists()) {
        emit notifyFailedPath(item.path);
        return;
    }
    if (const std::optional<QString> copy = copyIntoFreeName(item.path, target, source.fileName())) {
        emit notifyChangedPath(item.path, *copy);
        return;
    }
    emit notifyFailedPath(item.path);
}

std::optional<QString> GatherMediaThread::copyIntoFreeName(const QString& path, const QDir& target, const QString& name)
{
    // Without blocking, so that a FIFO is refused instead of waited on.
    const int input = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (input < 0)
        return std::nullopt;
    struct stat status {};
    // Asked of the open descriptor and not of the path, so the file checked is the file read. It
    // comes before the copy is created, so a refused source leaves no empty file.
    if (::fstat(input, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(input);
        return std::nullopt;
    }
    // Made here, under a name that was free when it was made: another gather into the folder takes the
    // next name, and this one never meets a file it did not make.
    const Kinemora::Platform::NewFile output = CreateUniqueFileInDirectory(name, target);
    if (output.descriptor < 0) {
        ::close(input);
        return std::nullopt;
    }
    bool copied = copyFile(input, output.descriptor);
    ::close(input);
    // fchmod stands first so that it runs after a failed copy too. The mask keeps the permission
    // bits alone: 0104755 becomes 0755.
    copied = ::fchmod(output.descriptor, status.st_mode & 0777) == 0 && copied;
    // What another put in the copy's place is never removed.
    struct stat made {};
    struct stat named {};
    // Compared while the descriptor is open, since its inode number cannot pass to another file
    // until then. lstat sees a symbolic link at the name as itself, not as its target.
    const bool stillNamed = ::fstat(output.descriptor, &made) == 0
        && ::lstat(QFile::encodeName(output.path).constData(), &named) == 0 && made.st_dev == named.st_dev
        && made.st_ino == named.st_ino;
    // close can report a write error that came late, so its failure makes the copy a failed one.
    copied = ::close(output.descriptor) == 0 && copied;
    if (copied)
        return output.path;
    if (stillNamed)
        ::unlink(QFile::encodeName(output.path).constData());
    return std::nullopt;
}

bool GatherMediaThread::copyFile(int source, int destination)
{
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t count = ::read(source, block.data(), static_cast<std::size_t>(block.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        for (ssize_t written = 0; written < count;) {
            const ssize_t step =
                ::write(destination, block.constData() + written, static_cast<std::size_t>(count - written));
            // write may take fewer bytes than offered: of 65536, a step of 40000 leaves 25536 for
            // the next turn.
            if (step < 0 && errno == EINTR)
                continue;
            // Zero counts as failure too, otherwise the loop could turn forever without progress.
            if (step <= 0)
                return false;
            written += step;
        }
    }
}
