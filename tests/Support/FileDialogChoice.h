#pragma once
// Naming a file in a shown file dialog as a user typing it would.
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace Kinemora::Testing {

// QFileDialog::selectFile leaves the name field as it is while that field has the keyboard focus, and
// whether it has it depends on when the window manager activated the dialog: take the focus away first.
inline void chooseInFileDialog(QFileDialog& dialog, const QString& path)
{
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        if (field->hasFocus())
            field->clearFocus();
    }
    dialog.selectFile(path);
}

} // namespace Kinemora::Testing
