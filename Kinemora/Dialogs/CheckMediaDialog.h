#pragma once
// The "Missing Media Manager": the document's missing media listed, a replacement located for each
// (one choice also finds the same-named others of its folder), and on OK every replacement applied to
// the document in one undo group. Cancel applies nothing. The window opens it window-modal and learns
// the outcome from finished(int).
// Thread contract: main thread only.
#include <QDialog>

#include <memory>

class DocumentModel;
class MissingMediaModel;
class QFileDialog;
class QPushButton;
class QTreeView;

namespace Orbel::MotionFramework {
class MediaReferences;
}

class CheckMediaDialog : public QDialog {
    Q_OBJECT

public:
    CheckMediaDialog(QWidget* parent, const std::shared_ptr<DocumentModel>& model,
                     const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& missing);
    ~CheckMediaDialog() override;

    MissingMediaModel* missingMediaModel() const { return m_model; }
    QTreeView* dataView() const { return m_data_view; }
    QPushButton* locateButton() const { return m_locate_button; }
    // The one file dialog of every Locate.
    QFileDialog* fileDialog() const { return m_file_dialog; }
    // What Locate last asked for, shown as the file dialog's title.
    QString locatePrompt() const { return m_locate_prompt; }

public slots:
    void locateClicked();
    void doubleClicked(const QModelIndex& index);
    void replaceFileSelected(const QString& path);
    void accept() override;

private:
    // The row of the selection's first index, -1 without one.
    int selectedRow() const;

    std::shared_ptr<DocumentModel> m_document;
    std::shared_ptr<Orbel::MotionFramework::MediaReferences> m_missing;
    MissingMediaModel* m_model = nullptr;
    QTreeView* m_data_view = nullptr;
    QPushButton* m_locate_button = nullptr;
    QFileDialog* m_file_dialog = nullptr;
    QString m_locate_prompt;
};
