#pragma once
// The borderless button at the head of a collapsible block: a triangle pointing right while closed, down
// while open and half-way while the mouse button is held on it. Each release toggles the state and
// reports it. Thread contract: main thread only.
#include <QPushButton>

class DisclosureButton : public QPushButton {
    Q_OBJECT

public:
    explicit DisclosureButton(QWidget* parent = nullptr);

    bool isOpen() const { return m_is_open; }
    // Shows the state's triangle; reports nothing.
    void setIsOpen(bool open);
    // The resource of the triangle shown.
    QString shownImage() const { return m_shown_image; }

public slots:
    void wasPressed();
    void wasReleased();

signals:
    void opened();
    void closed();

private:
    void showImage(const char* resource);

    bool m_is_open = false;
    QString m_shown_image;
};
