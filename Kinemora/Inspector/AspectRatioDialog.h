#pragma once
// The modal question "Change Aspect Ratio": a photo's fixed aspect ratio entered as a width and a height.
// Made for one question, run with exec and discarded. Thread contract: main thread only.
#include <QDialog>

class QLineEdit;

class AspectRatioDialog : public QDialog {
    Q_OBJECT

public:
    // Starts at the ratio's fraction; a ratio outside [0.125, 8] (0 for photos that differ) starts at
    // 16 by 9.
    explicit AspectRatioDialog(float aspectRatio);

    // Whether the fields hold a ratio: false when both read 0 (empty, letters or 0), which is no ratio.
    bool holdsRatio() const;
    // Width over height, clamped to [0.125, 8]; a field that is no whole number reads 0. Without a ratio,
    // the ratio the dialog started at.
    float aspectRatio() const;

    QLineEdit* widthField() const { return m_width_field; }
    QLineEdit* heightField() const { return m_height_field; }

private:
    QLineEdit* m_width_field = nullptr;
    QLineEdit* m_height_field = nullptr;
    float m_starting_ratio = 0;
};
