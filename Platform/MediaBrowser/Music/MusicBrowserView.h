#pragma once
// The music browser: the audio files under the Music folder with Name, Artist and Duration, dragged out as
// file URLs.
// Thread contract: main thread only.
#include <QWidget>

class QTreeView;

namespace Kinemora::Platform {

class MusicFolderReader;
class MusicListModel;

class MusicBrowserView : public QWidget {
    Q_OBJECT
public:
    explicit MusicBrowserView(QWidget* parent = nullptr);
    ~MusicBrowserView() override;

    QTreeView* treeView() const { return m_tree; }
    MusicListModel* model() const { return m_model; }
    // True until the folder's list and every file's tags have been read.
    bool isReading() const;

private:
    QTreeView* m_tree;
    MusicListModel* m_model;
    MusicFolderReader* m_reader;
};

} // namespace Kinemora::Platform
