#pragma once
// The main window of one document: its model and file path, the title with the modified marker, safe
// saving and Save As with a remembered folder, the question before a modified document closes, undo and
// redo, the enabled state of the document actions and the key filter that recomputes it. Its other
// commands are hooks for the program's window. It deletes itself when closed.
// Thread contract: main thread only.
#include <QMainWindow>
#include <QString>

#include <memory>

#include <boost/signals2/connection.hpp>

class BaseActionManager;
class BaseApplication;
class KeyEventHandler;
class QFileDialog;
class QKeyEvent;
class QMenu;

namespace Orbel::Application {
class BaseDocumentModel;
}

class BaseDocumentWindow : public QMainWindow {
    Q_OBJECT

public:
    BaseDocumentWindow(const QString& document_type_name, const QString& document_extension,
                       const QString& document_content_root, QWidget* parent = nullptr);
    ~BaseDocumentWindow() override;

    // Stops following the previous model (its undo stacks emptied) and follows the new one, if any.
    void setBaseDocumentModel(const std::shared_ptr<Orbel::Application::BaseDocumentModel>& model);
    const std::shared_ptr<Orbel::Application::BaseDocumentModel>& baseDocumentModel() const;
    // Null means the application's manager; its menus appear in this window's menu bar.
    void attachActionManager(BaseActionManager* manager);
    BaseActionManager* actionManager() const;
    BaseApplication* baseApplication() const;

    QString filePath() const;
    QString documentTypeName() const;
    QString documentExtension() const;
    QString documentContentRoot() const;
    QString defaultSavePath() const;
    // The title becomes the file name up to its first "." and the modified marker.
    void setFilePath(const QString& path);
    // The title without the modified marker's placeholder.
    QString windowName() const;
    // The model is clean, with a fresh recovery log for the file; the window is not marked modified.
    void cleanDocument();

    virtual QString documentContent() const;
    virtual void setDocumentContent(const QString& content);
    // Writes the document safely to path; on success the window carries path, is clean and the path
    // is a recent document. On failure the old file is untouched, a warning shows and nothing else
    // changes; false. When the window's own file was changed on disk since it was opened or saved, a
    // question asks first (save anyway, revert, cancel) and the result is false until it is answered.
    virtual bool saveFile(const QString& path);
    // Whether the file at path is the window's file and another version of it than was opened or saved.
    bool fileChangedOnDisk(const QString& path) const;
    void saveAsWithDefaultPath(const QString& folder);
    void adjustActions();
    virtual void adjustActions(BaseActionManager* manager);
    // True when the window took the key.
    virtual bool filterKeyEvent(QKeyEvent* event);

    QFileDialog* saveDialog() const;
    // Increases with every window made: the order in which windows are listed.
    quint64 openingOrder() const;

public slots:
    virtual void undo();
    virtual void redo();
    virtual void save();
    virtual void saveAs();
    virtual void revertToSaved();
    virtual void print();
    virtual void pageSetup();
    virtual void cut();
    virtual void copy();
    virtual void paste();
    virtual void clear();
    virtual void selectAll();
    virtual void zoomWindow();
    virtual void minimizeWindow();
    virtual void documentModelChanged();
    void aboutToShowMenu(QMenu* menu);
    void finishConfirmClose(int button);
    void saveFileSelected(const QString& file);
    void finishSaveFile(int result);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void finishOverwriteQuestion(int button);
    void finishChangedFileQuestion(int button);
    void finishRevertQuestion(int button);

private:
    void saveFailed(const QString& path, const QString& reason);
    void askAboutChangedFile(const QString& path);
    // Opens the saved file in a new window in this one's place, then closes this one; nothing changes when
    // the file cannot be read.
    void revertFromFile();

    BaseActionManager* m_action_manager = nullptr;
    KeyEventHandler* m_key_handler = nullptr;
    std::shared_ptr<Orbel::Application::BaseDocumentModel> m_document_model;
    boost::signals2::connection m_model_connection;
    QString m_default_save_path;
    QFileDialog* m_save_dialog = nullptr;
    QString m_document_type_name;
    QString m_document_extension;
    QString m_document_content_root;
    QString m_file_path;
    bool m_close_after_save = false;
    quint64 m_opening_order;
    // The target of a Save As waiting for the answer to the overwrite question.
    QString m_pending_save_path;
    // The file of a save waiting for the answer to the question about its change on disk, and whether
    // the save now goes ahead over the change.
    QString m_changed_file_path;
    bool m_saving_over_change = false;
};
