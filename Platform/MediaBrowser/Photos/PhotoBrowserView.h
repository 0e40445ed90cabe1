#pragma once
// The photo browser: a source menu (the Pictures folder, the folders chosen before, "Choose Folder..."), a
// name filter and the thumbnails of the source's pictures and movies, dragged out as file URLs.
// Thread contract: main thread only.
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListView;

namespace Kinemora::Platform {

class FolderSourceMenu;
class PhotoListModel;

class PhotoBrowserView : public QWidget {
    Q_OBJECT
public:
    // Vertical, for a tall panel: the thumbnails fill rows left to right and the list scrolls down;
    // horizontal, for a wide strip: they fill columns top to bottom and the list scrolls sideways.
    explicit PhotoBrowserView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~PhotoBrowserView() override;

    // Shows the folder as a chosen one: it is kept in the settings and offered in the source menu.
    void chooseFolder(const QString& path);
    // The folder shown.
    QString folder() const;

    QComboBox* sourceMenu() const;
    QLineEdit* nameFilter() const { return m_nameFilter; }
    QListView* listView() const { return m_list; }
    PhotoListModel* model() const { return m_model; }

private:
    void showFolder(const QString& path);

    FolderSourceMenu* m_sources;
    QLineEdit* m_nameFilter;
    QListView* m_list;
    PhotoListModel* m_model;
};

} // namespace Kinemora::Platform
