#pragma once
// The floating panel of the coloured box behind a title: on or off, its colour and how its horizontal and
// vertical edges end (indices 0 normal, 1 gradient, 2 extend; -1 while a menu shows none). Every change
// the user makes is sent at once with all four values. Thread contract: main thread only.
#include <QColor>
#include <QDialog>

class ColorWell;
class QCheckBox;
class QComboBox;

class BackgroundDialog : public QDialog {
    Q_OBJECT

public:
    explicit BackgroundDialog(QWidget* parent);

    void setCurrentBackground(bool enabled, const QColor& color, int horizontal_edge, int vertical_edge);
    void sendBackgroundChanged();

    QCheckBox* enabledBox() const { return m_enabled_box; }
    QComboBox* horizontalEdgesMenu() const { return m_horizontal_edges_menu; }
    QComboBox* verticalEdgesMenu() const { return m_vertical_edges_menu; }
    ColorWell* colorWell() const { return m_color_well; }

signals:
    void currentBackgroundChanged(bool enabled, QColor color, int horizontal_edge, int vertical_edge);

public slots:
    void enabledStateChanged(int state);
    void horizontalEdgeChanged(int value);
    void verticalEdgeChanged(int value);
    void colorChanged(QColor color);

private:
    QCheckBox* m_enabled_box = nullptr;
    QComboBox* m_horizontal_edges_menu = nullptr;
    QComboBox* m_vertical_edges_menu = nullptr;
    ColorWell* m_color_well = nullptr;
};
