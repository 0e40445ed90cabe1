/*
 * Keeps a combo box of folders in step with the stored list of recent ones. A folder from the
 * dialog or from chooseFolder is stored, the items are rebuilt and folderSelected is emitted;
 * picking a listed folder only records it and emits. m_folder holds the current folder and
 * m_shownItem its row, which a cancelled dialog goes back to.
 */
#include "Platform/MediaBrowser/FolderSourceMenu.h"

#include "Platform/MediaBrowser/RecentFolders.h"

#include <QDir>
#include <QFileDialog>

#include <utility>

namespace Kinemora::Platform {

namespace {

// An item's data: its folder, or empty for "Choose Folder...".
constexpr int FolderSourceRole = Qt::UserRole;

} // namespace

FolderSourceMenu::FolderSourceMenu(QString homeTitle, QString homeFolder, QString settingsKey, QWidget* parent)
    : QComboBox(parent)
    , m_homeTitle(std::move(homeTitle))
    , m_homeFolder(std::move(homeFolder))
    , m_settingsKey(std::move(settingsKey))
    , m_folder(m_homeFolder)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    // activated comes only from the user's own choice, so the setCurrentIndex calls in this class
    // do not emit folderSelected.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &FolderSourceMenu::itemActivated);
    rebuild(m_homeFolder);
}

void FolderSourceMenu::chooseFolder(const QString& path)
{
    addRecentFolder(m_settingsKey, path);
    // rebuild compares folders as exact text, so the path is put in its clean form first: "/a/b/"
    // becomes "/a/b".
    m_folder = QDir::cleanPath(path);
    rebuild(m_folder);
    emit folderSelected(m_folder);
}

void FolderSourceMenu::rebuild(const QString& selected)
{
    clear();
    addItem(m_homeTitle, m_homeFolder);
    const QStringList folders = recentFolders(m_settingsKey);
    if (!folders.isEmpty())
        insertSeparator(count());
    for (const QString& folder : folders) {
        addItem(QDir(folder).dirName(), folder);
        setItemData(count() - 1, QDir::toNativeSeparators(folder), Qt::ToolTipRole);
    }
    insertSeparator(count());
    addItem(tr("Choose Folder..."), QString());
    // The chosen folder rather than the home folder when they are the same.
    int index = 0;
    // Searching from the end finds a recent folder before the loop stops short of row 0, which is
    // the fallback when nothing matches.
    for (int i = count() - 1; i > 0; --i) {
        if (itemData(i, FolderSourceRole).toString() == selected) {
            index = i;
            break;
        }
    }
    m_shownItem = index;
    setCurrentIndex(m_shownItem);
}

void FolderSourceMenu::itemActivated(int index)
{
    const QString folder = itemData(index, FolderSourceRole).toString();
    if (!folder.isEmpty()) {
        m_shownItem = index;
        m_folder = folder;
        emit folderSelected(folder);
        return;
    }
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose Folder"), m_folder);
    if (chosen.isEmpty()) {
        // The box already shows "Choose Folder..." by now, so a cancelled dialog has to put the
        // earlier item back.
        setCurrentIndex(m_shownItem);
        return;
    }
    chooseFolder(chosen);
}

} // namespace Kinemora::Platform
