#pragma once
// The tab widget of the media-browser dock, holding the photo and music browsers.
// Thread contract: main thread only.
#include <QTabWidget>

class GalleristTabWidget : public QTabWidget {
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;
};
