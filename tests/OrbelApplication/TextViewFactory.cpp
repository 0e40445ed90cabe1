/*
 * Keeps the html last set and passes it on to the text view while that widget still exists.
 */
#include "TextViewFactory.h"

#include <QTextBrowser>

namespace ApplicationTest {

QWidget* TextViewFactory::makeWidget()
{
    m_view = new QTextBrowser;
    m_view->setOpenLinks(false);
    return m_view;
}

void TextViewFactory::setHtml(const QString& html)
{
    shownHtml = html;
    if (m_view)
        m_view->setHtml(html);
}

} // namespace ApplicationTest
