#pragma once
// A push button showing a colour swatch; a click opens Qt's colour dialog (with alpha) and reports the
// chosen colour. A translucent colour shows over a black and a white triangle. Main thread only.
#include <QColor>
#include <QPushButton>
#include <QString>

class ColorWell : public QPushButton {
    Q_OBJECT
public:
    explicit ColorWell(const QString& caption, QWidget* parent = nullptr);
    ~ColorWell() override;

    QColor color() const { return m_color; }
    // Emits colorChanged also when the colour stays the same.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void colorChanged(const QColor& color);

public slots:
    void wasClicked();
    void wasPressed();
    void wasReleased();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_color;
    bool m_pressed = false;
};
