#include "Platform/MediaBrowser/Photos/PhotoBrowserView.h"

#include "Platform/MediaBrowser/Photos/PhotoListModel.h"
#include "Platform/MediaBrowser/Photos/RecentPhotoFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace Kinemora::Platform {

namespace {

constexpr int ThumbnailEdge = 96;
// The source menu's item data: the folder, or empty for "Choose Folder...".
constexpr int FolderRole = Qt::UserRole;

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace

PhotoBrowserView::PhotoBrowserView(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_sources(new QComboBox(this))
    , m_nameFilter(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_model(new PhotoListModel(ThumbnailEdge, this))
{
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_sources);
    layout->addWidget(m_nameFilter);
    layout->addWidget(m_list, 1);

    m_sources->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_sources->setMinimumContentsLength(8);
    m_nameFilter->setPlaceholderText(tr("Filter by name"));
    m_nameFilter->setClearButtonEnabled(true);

    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(orientation == Qt::Vertical ? QListView::TopToBottom : QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setIconSize(QSize(ThumbnailEdge, ThumbnailEdge));
    // One cell per file whatever its thumbnail's shape; long names are cut in the middle.
    m_list->setGridSize(QSize(ThumbnailEdge + 16, ThumbnailEdge + 2 * m_list->fontMetrics().height() + 8));
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setWordWrap(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    m_list->setModel(m_model);

    connect(m_nameFilter, &QLineEdit::textChanged, m_model, &PhotoListModel::setNameFilter);
    connect(m_sources, QOverload<int>::of(&QComboBox::activated), this, &PhotoBrowserView::sourceActivated);

    rebuildSourceMenu(picturesFolder());
    showFolder(picturesFolder());
}

PhotoBrowserView::~PhotoBrowserView() = default;

QString PhotoBrowserView::folder() const
{
    return m_model->folder();
}

void PhotoBrowserView::chooseFolder(const QString& path)
{
    addRecentPhotoFolder(path);
    rebuildSourceMenu(QDir::cleanPath(path));
    showFolder(path);
}

void PhotoBrowserView::rebuildSourceMenu(const QString& selected)
{
    m_sources->clear();
    m_sources->addItem(tr("Pictures"), picturesFolder());
    const QStringList folders = recentPhotoFolders();
    if (!folders.isEmpty())
        m_sources->insertSeparator(m_sources->count());
    for (const QString& folder : folders) {
        m_sources->addItem(QDir(folder).dirName(), folder);
        m_sources->setItemData(m_sources->count() - 1, QDir::toNativeSeparators(folder), Qt::ToolTipRole);
    }
    m_sources->insertSeparator(m_sources->count());
    m_sources->addItem(tr("Choose Folder..."), QString());
    // The chosen folder rather than Pictures when they are the same.
    int index = m_sources->findData(selected, FolderRole);
    for (int i = m_sources->count() - 1; i > 0; --i) {
        if (m_sources->itemData(i, FolderRole).toString() == selected) {
            index = i;
            break;
        }
    }
    m_shownSource = qMax(0, index);
    m_sources->setCurrentIndex(m_shownSource);
}

void PhotoBrowserView::sourceActivated(int index)
{
    const QString folder = m_sources->itemData(index, FolderRole).toString();
    if (!folder.isEmpty()) {
        m_shownSource = index;
        showFolder(folder);
        return;
    }
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose Folder"), m_model->folder());
    if (chosen.isEmpty()) {
        m_sources->setCurrentIndex(m_shownSource);
        return;
    }
    chooseFolder(chosen);
}

void PhotoBrowserView::showFolder(const QString& path)
{
    m_model->setFolder(path);
    m_list->setRootIndex(m_model->folderIndex());
}

} // namespace Kinemora::Platform
