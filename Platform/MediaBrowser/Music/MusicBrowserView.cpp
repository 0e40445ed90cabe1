/*
 * Joins a source menu, a background reader and a list model into one widget. A folder from the
 * menu goes to showFolder, which empties the model and starts the reader; the reader then fills
 * the model in two stages, the file rows first and the tags into those rows after. The menu, tree,
 * model and reader are children of this widget, so Qt deletes them with it.
 */
#include "Platform/MediaBrowser/Music/MusicBrowserView.h"

#include "Platform/MediaBrowser/FolderSourceMenu.h"
#include "Platform/MediaBrowser/MediaBrowserSettingsKeys.h"
#include "Platform/MediaBrowser/Music/MusicFolderReader.h"
#include "Platform/MediaBrowser/Music/MusicListModel.h"

#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace Kinemora::Platform {

MusicBrowserView::MusicBrowserView(QWidget* parent)
    : QWidget(parent)
    , m_sources(new FolderSourceMenu(tr("Music"), QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
                                     QString::fromLatin1(MediaBrowserSettingsKeys::RecentMusicFolders), this))
    , m_tree(new QTreeView(this))
    , m_model(new MusicListModel(this))
    , m_reader(new MusicFolderReader(this))
{
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_sources);
    layout->addWidget(m_tree, 1);

    m_tree->setModel(m_model);
    m_tree->setRootIsDecorated(false);
    // Lets the tree measure one row for all, which holds while the rows are equally high.
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->header()->setStretchLastSection(false);
    // The name column takes the spare width, which is why stretching the last section is turned
    // off.
    m_tree->header()->setSectionResizeMode(MusicListModel::NameColumn, QHeaderView::Stretch);

    // Connected before the first showFolder below. setTags needs the rows that setFiles makes, and
    // the reader lists a folder's files before it sends their tags.
    connect(m_reader, &MusicFolderReader::filesListed, m_model, &MusicListModel::setFiles);
    connect(m_reader, &MusicFolderReader::tagsRead, m_model, &MusicListModel::setTags);
    connect(m_sources, &FolderSourceMenu::folderSelected, this, &MusicBrowserView::showFolder);
    // The menu settled on its home folder before the connection above existed, so the first folder
    // is shown by a direct call.
    showFolder(m_sources->folder());
}

MusicBrowserView::~MusicBrowserView() = default;

QComboBox* MusicBrowserView::sourceMenu() const
{
    return m_sources;
}

void MusicBrowserView::chooseFolder(const QString& path)
{
    // The menu's folderSelected signal leads on to showFolder; calling it here too would read the
    // folder twice.
    m_sources->chooseFolder(path);
}

void MusicBrowserView::showFolder(const QString& path)
{
    m_folder = path;
    // The rows of the folder shown before go at once; the new folder's come when they are listed.
    m_model->setFiles({});
    m_reader->read(path);
}

bool MusicBrowserView::isReading() const
{
    return m_reader->isReading();
}

} // namespace Kinemora::Platform
