/*
 * Stacks a folder menu, a name filter and a thumbnail list over one PhotoListModel. A folder
 * picked in the menu arrives through folderSelected at showFolder, which hands it to the model and
 * then roots the list at it; filter text goes straight to the model. No folder is stored here:
 * folder() asks the model.
 */
#include "Platform/MediaBrowser/Photos/PhotoBrowserView.h"

#include "Platform/MediaBrowser/FolderSourceMenu.h"
#include "Platform/MediaBrowser/MediaBrowserSettingsKeys.h"
#include "Platform/MediaBrowser/Photos/PhotoItemDelegate.h"
#include "Platform/MediaBrowser/Photos/PhotoListModel.h"

#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace Kinemora::Platform {

namespace {

constexpr int ThumbnailEdge = 96;

} // namespace

PhotoBrowserView::PhotoBrowserView(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_sources(new FolderSourceMenu(tr("Pictures"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                     QString::fromLatin1(MediaBrowserSettingsKeys::RecentPhotoFolders), this))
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

    m_nameFilter->setPlaceholderText(tr("Filter by name"));
    m_nameFilter->setClearButtonEnabled(true);

    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(orientation == Qt::Vertical ? QListView::LeftToRight : QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setIconSize(QSize(ThumbnailEdge, ThumbnailEdge));
    // One cell per file whatever its thumbnail's shape; long names are cut in the middle.
    m_list->setGridSize(QSize(ThumbnailEdge + 16, ThumbnailEdge + 2 * m_list->fontMetrics().height() + 8));
    // A view does not take ownership of its delegate, so the list is passed as the parent and
    // deletes it.
    m_list->setItemDelegate(new PhotoItemDelegate(ThumbnailEdge, m_list));
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setWordWrap(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    m_list->setModel(m_model);

    connect(m_nameFilter, &QLineEdit::textChanged, m_model, &PhotoListModel::setNameFilter);
    connect(m_sources, &FolderSourceMenu::folderSelected, this, &PhotoBrowserView::showFolder);

    // The menu was built before the connection above, so its starting folder is fetched here
    // instead of awaited as a signal.
    showFolder(m_sources->folder());
}

PhotoBrowserView::~PhotoBrowserView() = default;

QComboBox* PhotoBrowserView::sourceMenu() const
{
    return m_sources;
}

QString PhotoBrowserView::folder() const
{
    return m_model->folder();
}

void PhotoBrowserView::chooseFolder(const QString& path)
{
    // Only the menu is told; the list follows through folderSelected.
    m_sources->chooseFolder(path);
}

void PhotoBrowserView::showFolder(const QString& path)
{
    // The order matters: folderIndex() looks up the folder the model holds, so rooting first would
    // leave the list on the previous folder.
    m_model->setFolder(path);
    m_list->setRootIndex(m_model->folderIndex());
}

} // namespace Kinemora::Platform
