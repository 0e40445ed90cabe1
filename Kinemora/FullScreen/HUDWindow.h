#pragma once
// A floating panel with a dark two-tone title bar of its own (a close button and the centred title), 60 %
// opacity while it floats (seen with a compositing window manager) and rounded corners from its mask.
// Thread contract: main thread only.
#include <QDockWidget>
#include <QWidget>

class QLabel;
class QPushButton;

class HUDWindowTitleBar : public QWidget {
    Q_OBJECT
public:
    // The close button closes the parent dock widget.
    HUDWindowTitleBar(const QString& title, QWidget* parent);

    QPushButton* closeButton() const { return m_close_button; }
    QLabel* titleLabel() const { return m_title_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Left to the dock widget, which lets the user drag the panel by its title bar.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPushButton* m_close_button;
    QLabel* m_title_label;
};

class HUDWindow : public QDockWidget {
    Q_OBJECT
public:
    HUDWindow(const QString& title, QWidget* parent);

public slots:
    // Called with true when the panel starts floating.
    void ensureOpacity(bool topLevel);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
