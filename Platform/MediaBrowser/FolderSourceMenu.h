#pragma once
// A browser's source menu: the user's own folder of that kind (Pictures, Music), the folders chosen before
// and "Choose Folder...", which asks for a folder. Choosing one keeps it in the settings, most recent first.
// Thread contract: main thread only.
#include <QComboBox>
#include <QString>

namespace Kinemora::Platform {

class FolderSourceMenu : public QComboBox {
    Q_OBJECT
public:
    // `homeTitle` names `homeFolder`, the first item; the chosen folders are kept under `settingsKey`.
    FolderSourceMenu(QString homeTitle, QString homeFolder, QString settingsKey, QWidget* parent = nullptr);

    // Shows the folder as a chosen one: it is kept in the settings, offered again and selected.
    void chooseFolder(const QString& path);
    // The folder of the item shown.
    QString folder() const { return m_folder; }

signals:
    // Another folder is to be shown: picked in the menu, chosen in the folder dialog or by chooseFolder.
    void folderSelected(const QString& path);

private:
    void rebuild(const QString& selected);
    void itemActivated(int index);

    const QString m_homeTitle;
    const QString m_homeFolder;
    const QString m_settingsKey;
    QString m_folder;
    int m_shownItem = 0;
};

} // namespace Kinemora::Platform
