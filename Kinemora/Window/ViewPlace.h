#pragma once
// A place the window keeps for a view that comes later, with the view's focus policy. It repaints when
// the window tells it what the view would hear, and reports each message, so the order in which the
// window tells its views can be followed. Thread contract: main thread only.
#include <QWidget>

class ViewPlace : public QWidget {
    Q_OBJECT

public:
    explicit ViewPlace(QWidget* parent = nullptr);

    // A message of the window to the view it stands for: "documentChanged", "selectionChanged"...
    void hear(const char* message);

signals:
    void heard(const QString& message);
};

// Tells a view of the window a message; a view that is not a place only repaints.
void tellView(QWidget* view, const char* message);
