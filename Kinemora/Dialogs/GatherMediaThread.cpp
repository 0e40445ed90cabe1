#include "Kinemora/Dialogs/GatherMediaThread.h"

#include <algorithm>
#include <tuple>

#include "Kinemora/Dialogs/UniqueFileInDirectory.h"
#include "Kinemora/Document/DocumentModel.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/String.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace MF = Orbel::MotionFramework;

GatherMediaThread::GatherMediaThread(const std::shared_ptr<DocumentModel>& model, const QDir& folder)
    : GatherMediaThread(itemsOf(*model), folder)
{
}

GatherMediaThread::GatherMediaThread(std::vector<Item> items, const QDir& folder)
    : m_items(std::move(items))
    , m_folder(folder)
{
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
        emit progress(static_cast<int>((handled + 1) * 1000 / count));
    }
    emit notifyFinished(m_canceled.load());
}

void GatherMediaThread::gatherItem(const Item& item)
{
    if (item.path.isEmpty())
        return;
    const QFileInfo source(item.path);
    const QDir target(m_folder.absoluteFilePath(item.subfolder));
    if (source.absoluteDir() == target)
        return;
    m_folder.mkdir(item.subfolder);
    if (!target.exists()) {
        emit notifyFailedPath(item.path);
        return;
    }
    const QString destination = UniqueFileInDirectory(source.fileName(), target);
    if (copyFile(item.path, destination)) {
        emit notifyChangedPath(item.path, destination);
        return;
    }
    // The destination was free before the copy: whatever lies there now is the failed copy's part.
    if (QFileInfo::exists(destination))
        QFile::remove(destination);
    emit notifyFailedPath(item.path);
}

bool GatherMediaThread::copyFile(const QString& source, const QString& destination)
{
    return QFile::copy(source, destination);
}
