/*
 * Builds the common frame of a pane from the outside in. A pane first gets its column, group boxes
 * go into that column, and rows or the location text go into the column of a box. Boxes and texts
 * are returned without a parent, so the caller has to add them to a layout.
 */
#include "Kinemora/Inspector/InspectorLayout.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QString>
#include <QTextEdit>
#include <QWidget>

QVBoxLayout* paneColumn(QWidget* pane, const char* styleSheet)
{
    pane->setContentsMargins(4, 0, 4, 0);
    pane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Constructing the layout with the pane installs it there, so the pane must not have a layout
    // yet and owns this one.
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    pane->setStyleSheet(QLatin1String(styleSheet));
    return column;
}

QGroupBox* paneGroupBox(const QString& title, QVBoxLayout** column)
{
    auto* group = new QGroupBox(title);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    *column = new QVBoxLayout(group);
    (*column)->setContentsMargins(4, 0, 4, 0);
    return group;
}

QHBoxLayout* paneRow(QWidget* row)
{
    row->setContentsMargins(0, 0, 0, 0);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    return box;
}

QTextEdit* paneWhereText()
{
    auto* where = new QTextEdit;
    where->setObjectName(QStringLiteral("where"));
    where->setReadOnly(true);
    where->setFrameStyle(QFrame::NoFrame);
    where->setBackgroundRole(QPalette::NoRole);
    where->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    where->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return where;
}
