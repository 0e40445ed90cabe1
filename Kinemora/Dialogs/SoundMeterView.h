#pragma once
// The sound recorder's level meter: a row of segments, green up to three quarters of full scale and red
// above, each lit while the level exceeds the middle of its share; 75 by 20 pixels.
// Thread contract: main thread only.
#include <QWidget>

class SoundMeterView : public QWidget {
    Q_OBJECT
public:
    explicit SoundMeterView(QWidget* parent = nullptr);

    float level() const { return m_level; }

public slots:
    // 1.0 is full scale.
    void setLevel(float level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_level = 0;
};
