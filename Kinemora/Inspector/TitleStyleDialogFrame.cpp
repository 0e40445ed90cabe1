// The frame and rows of a title's style panels.
#include "Kinemora/Inspector/TitleStyleDialogFrame.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QSpacerItem>
#include <QString>

// Builds the shell of a floating style panel and the labelled rows that go into it. The dialog
// must not have a layout yet, because Qt keeps the first layout and refuses a second. Ownership
// runs through the layouts: widgets made here without a parent get one when a layout installed on
// a widget takes them in, so a returned row belongs to the caller until it is added.
QVBoxLayout* titleStyleDialogColumn(QDialog* dialog, const QString& title, const QString& styleSheet, int columnTop)
{
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog);
    dialog->setSizeGripEnabled(false);
    dialog->setStyleSheet(styleSheet);
    dialog->setContentsMargins(4, 8, 4, 0);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setSpacing(4);
    column->setContentsMargins(0, columnTop, 0, 0);
    layout->addWidget(inner);
    // Takes up the spare height, so the column stays at the top when the dialog grows.
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return column;
}

QWidget* titleStyleDialogRow(const char* labelName, const QString& text, std::initializer_list<QWidget*> widgets,
                             int spacing, bool stretch)
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setSpacing(spacing);
    box->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text);
    // A style sheet can pick out this label by its object name, as in QLabel#name.
    label->setObjectName(QLatin1String(labelName));
    box->addWidget(label);
    for (QWidget* widget : widgets)
        box->addWidget(widget);
    if (stretch)
        box->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}
