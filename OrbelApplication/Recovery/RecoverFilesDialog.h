#pragma once
// The question at start-up which of the recovery logs left behind to open: one checked box per log,
// labelled with the time the log was last written, and the buttons Open and Cancel.
// Thread contract: main thread only.
#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;

class RecoverFilesDialog : public QDialog {
    Q_OBJECT

public:
    RecoverFilesDialog(const QStringList& paths, QWidget* parent = nullptr);

    // The paths whose box is checked, in the order given.
    QStringList selectedFiles() const;

private:
    QStringList m_paths;
    QList<QCheckBox*> m_check_boxes;
};
