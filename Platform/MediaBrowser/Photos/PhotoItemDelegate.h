#pragma once
// The cells of the photo list: every picture, movie and placeholder is laid out in the same square, its
// thumbnail centred in it, so a cell keeps its size and its name stays in place when a thumbnail arrives.
// Thread contract: main thread only.
#include <QStyledItemDelegate>

namespace Kinemora::Platform {

class PhotoItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PhotoItemDelegate(int thumbnailEdge, QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const int m_edge;
};

} // namespace Kinemora::Platform
