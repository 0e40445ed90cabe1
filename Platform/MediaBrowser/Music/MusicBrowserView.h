#pragma once
// The music browser: a source menu (the Music folder, the folders chosen before, "Choose Folder...") and the
// audio files under the source with Name, Artist and Duration, dragged out as file URLs.
// Thread contract: main thread only.
#include <QString>
#include <QWidget>

class QComboBox;
class QTreeView;

namespace Kinemora::Platform {

class FolderSourceMenu;
class MusicFolderReader;
class MusicListModel;

class MusicBrowserView : public QWidget {
    Q_OBJECT
public:
    explicit MusicBrowserView(QWidget* parent = nullptr);
    ~MusicBrowserView() override;

    // Shows the folder as a chosen one: it is kept in the settings and offered in the source menu.
    void chooseFolder(const QString& path);
    // The folder shown.
    QString folder() const { return m_folder; }

    QComboBox* sourceMenu() const;
    QTreeView* treeView() const { return m_tree; }
    MusicListModel* model() const { return m_model; }
    // True until the folder's list and every file's tags have been read.
    bool isReading() const;

private:
    void showFolder(const QString& path);

    FolderSourceMenu* m_sources;
    QTreeView* m_tree;
    MusicListModel* m_model;
    MusicFolderReader* m_reader;
    QString m_folder;
};

} // namespace Kinemora::Platform
