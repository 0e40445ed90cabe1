#include "Platform/MediaBrowser/Music/MusicBrowserView.h"

#include "Platform/MediaBrowser/Music/MusicFolderReader.h"
#include "Platform/MediaBrowser/Music/MusicListModel.h"

#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace Kinemora::Platform {

MusicBrowserView::MusicBrowserView(QWidget* parent)
    : QWidget(parent)
    , m_tree(new QTreeView(this))
    , m_model(new MusicListModel(this))
    , m_reader(new MusicFolderReader(this))
{
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);

    m_tree->setModel(m_model);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(MusicListModel::NameColumn, QHeaderView::Stretch);

    connect(m_reader, &MusicFolderReader::filesListed, m_model, &MusicListModel::setFiles);
    connect(m_reader, &MusicFolderReader::tagsRead, m_model, &MusicListModel::setTags);
    m_reader->read(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
}

MusicBrowserView::~MusicBrowserView() = default;

bool MusicBrowserView::isReading() const
{
    return m_reader->isReading();
}

} // namespace Kinemora::Platform
