#pragma once
// The content of a collapsible block, shown and hidden by its disclosure button; its owner lays the
// content out in `contentLayout`. Thread contract: main thread only.
#include <QWidget>

class QHBoxLayout;

class DisclosureView : public QWidget {
    Q_OBJECT

public:
    explicit DisclosureView(QWidget* parent = nullptr);

    QHBoxLayout* contentLayout() const { return m_content_layout; }

public slots:
    // Show or hide at once, then report the new size.
    void slideIn();
    void slideOut();

signals:
    void resized();

private:
    QHBoxLayout* m_content_layout;
};
