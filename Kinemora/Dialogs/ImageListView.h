#pragma once
// The photo organizer's grid: icons of 112 by 84 in a wrapping flow, rows dragged within the view only (a
// drag image of the pressed item, with the selection's count in a red round badge when several are
// selected), and a gray 6-pixel line at the edge of the item before or after which a drop would land.
// Running a drag on X11 is a nested event loop that replayed events cannot end, so tests put a runner of
// their own in its place.
// Thread contract: main thread only.
#include <QListView>
#include <QPoint>

#include <functional>

class QDrag;

class ImageListView : public QListView {
    Q_OBJECT

public:
    enum IndicatorSide { Before, After };

    explicit ImageListView(QWidget* parent = nullptr);

    // The row a drop at the point would land before (the row count: the end), and the item whose edge
    // shows it.
    int getDropPosition(const QPoint& point, int& indicatorRow, IndicatorSide& side) const;

    bool isIndicatorShown() const { return m_indicator; }
    int indicatorRow() const { return m_indicator_row; }
    IndicatorSide indicatorSide() const { return m_indicator_side; }
    int dropRow() const { return m_drop_row; }
    // The picture a drag of the selection starts with; null without a pressed item.
    QPixmap dragPixmap() const;

    // Takes the drag and runs it with the allowed actions (move by default); an empty runner brings back
    // the default, which executes it. Returns the runner it replaces.
    using DragRunner = std::function<void(QDrag* drag, Qt::DropActions actions)>;
    static DragRunner setDragRunner(DragRunner runner);

    // The drop of the view's own rows at the point, as a drop event with this view as its source does it;
    // false when the model refuses it.
    bool dropRowsAt(const QMimeData* payload, const QPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QStringList mimeTypes() const;

private:
    bool m_indicator = false;
    int m_drop_row = 0;
    int m_indicator_row = 0;
    IndicatorSide m_indicator_side = Before;
    QPersistentModelIndex m_pressed;
    QPoint m_hot_spot;
};
