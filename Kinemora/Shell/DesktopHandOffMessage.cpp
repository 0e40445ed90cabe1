/*
 * Builds a warning box on the heap, opens it without blocking and returns it; the pointer must not
 * be used once the box is closed, because the box then deletes itself.
 */
#include "Kinemora/Shell/DesktopHandOffMessage.h"

#include <QMessageBox>
#include <QString>

QMessageBox* showDesktopHandOffMessage(QWidget* window, const QString& title, const QString& text,
                                       const QString& informativeText)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    // Paths and addresses are shown as they are.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(informativeText);
    box->setObjectName(QLatin1String(DesktopHandOffMessageName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (window)
        box->setWindowModality(Qt::WindowModal);
    box->open();
    return box;
}
