#pragma once
// The frame every inspector pane is built in: its margins, size policy and column of group boxes, the
// group boxes and the rows of widgets inside them. Thread contract: main thread only.
class QGroupBox;
class QHBoxLayout;
class QString;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// Margins 4, 0, 4, 0, preferred width and minimum height, the style sheet, and the pane's column
// (margins 0, spacing 16).
QVBoxLayout* paneColumn(QWidget* pane, const char* styleSheet);
// A group box with margins 0, preferred width and minimum height, and a column of margins 4, 0, 4, 0.
QGroupBox* paneGroupBox(const QString& title, QVBoxLayout** column);
// The row widget's margins and its row layout, both 0.
QHBoxLayout* paneRow(QWidget* row);
// The read-only, frameless text of a "Where" box, named "where", wrapping anywhere, aligned top left.
QTextEdit* paneWhereText();
