#include "Platform/MediaBrowser/Photos/PhotoItemDelegate.h"

namespace Kinemora::Platform {

PhotoItemDelegate::PhotoItemDelegate(int thumbnailEdge, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_edge(thumbnailEdge)
{
}

void PhotoItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A pixmap decoration would lay the cell out at the pixmap's own size; the icon is drawn centred,
    // never enlarged, in the square.
    if (option->features & QStyleOptionViewItem::HasDecoration)
        option->decorationSize = QSize(m_edge, m_edge);
}

} // namespace Kinemora::Platform
