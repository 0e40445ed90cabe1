#include "OrbelApplication/Recovery/RecoverFilesDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

RecoverFilesDialog::RecoverFilesDialog(const QStringList& paths, QWidget* parent)
    : QDialog(parent)
    , m_paths(paths)
{
    setWindowTitle(tr("Recover Files"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    auto* files = new QWidget(this);
    auto* files_layout = new QVBoxLayout(files);
    files->setMinimumWidth(320);
    for (const QString& path : paths) {
        const QDateTime written = QFileInfo(path).lastModified();
        auto* box = new QCheckBox(QLocale().toString(written, QLocale::LongFormat), files);
        box->setChecked(true);
        files_layout->addWidget(box);
        m_check_boxes.append(box);
    }
    layout->addWidget(new QLabel(tr("Please select the files that you would like to recover:"), this));
    layout->addSpacing(8);
    layout->addWidget(files);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setFocus();
}

QStringList RecoverFilesDialog::selectedFiles() const
{
    QStringList selected;
    for (int index = 0; index < m_check_boxes.size(); ++index) {
        if (m_check_boxes[index]->isChecked())
            selected.append(m_paths[index]);
    }
    return selected;
}
