#pragma once
// The frame the floating style panels of a title (shadow, background) are built in: the dialog's look and
// column, and their rows of a label and widgets. Thread contract: main thread only.
#include <initializer_list>

class QDialog;
class QString;
class QVBoxLayout;
class QWidget;

// The dialog titled, without size grip, with the style sheet, margins 4, 8, 4, 0 and preferred width and
// minimum height; its layout (margins 0, spacing 16) holds a column (spacing 4, top margin `columnTop`)
// above a stretch. Returns the column.
QVBoxLayout* titleStyleDialogColumn(QDialog* dialog, const QString& title, const QString& styleSheet, int columnTop);
// A row (margins 0, the spacing given) of a label named `labelName` and the widgets, with a stretch after
// them where `stretch`.
QWidget* titleStyleDialogRow(const char* labelName, const QString& text, std::initializer_list<QWidget*> widgets,
                             int spacing, bool stretch);
