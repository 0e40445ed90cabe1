#pragma once
// The base of the framework's custom views. The tooltip hooks are called by views while they paint and
// do nothing here. Main thread only.
#include <QWidget>

class QRectF;

class BaseWidget : public QWidget {
    Q_OBJECT
public:
    explicit BaseWidget(QWidget* parent = nullptr);
    ~BaseWidget() override;

    void removeAllToolTips();
    void addToolTipInRect(const QRectF& rect, const QString& text);
};
