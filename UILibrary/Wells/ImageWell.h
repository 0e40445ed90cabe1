#pragma once
// A push button showing a thumbnail of an image file; a file dropped on it becomes its image. Only
// regular files are read, so a dropped pipe or device never blocks the interface. Main thread only.
#include <QImage>
#include <QPushButton>
#include <QUrl>

class ImageWell : public QPushButton {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent = nullptr);
    ~ImageWell() override;

    QUrl imageUrl() const { return m_image_url; }
    // Reads a thumbnail that fits 128 x 128 from the local file of the URL. Emits imageUrlChanged with
    // the URL, or with an empty URL when no image could be read (the well is then empty).
    void setImageUrl(const QUrl& url);
    // The thumbnail; null when the well is empty.
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;

signals:
    void imageUrlChanged(const QUrl& image_url);

public slots:
    void wasPressed();
    void wasReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage m_image;
    QUrl m_image_url;
    bool m_drop_highlight = false;
    bool m_pressed = false;
};
