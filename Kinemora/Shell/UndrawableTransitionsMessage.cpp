/*
 * Asks the model for its undrawable transitions and, at the first non-empty answer, opens a
 * message box that names them. One flag serves the whole process, so a second window or document
 * does not repeat the message.
 */
#include "Kinemora/Shell/UndrawableTransitionsMessage.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Registration/UndrawableTransitions.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <vector>

namespace {

bool undrawableTransitionsMessageShown = false;

} // namespace

bool showUndrawableTransitionsMessageOnce(const Orbel::MotionFramework::NewMotionModel& model, QWidget* window)
{
    if (undrawableTransitionsMessageShown)
        return false;
    const std::vector<Orbel::Foundation::String> names = Orbel::Transitions::undrawableTransitions(model);
    if (names.empty())
        return false;
    // Set only when there is something to show, so a document without such transitions does not
    // use up the message.
    undrawableTransitionsMessageShown = true;
    const QString text =
        QCoreApplication::translate("UndrawableTransitionsMessage",
                                    "This document uses 3-D transitions that cannot be drawn without OpenGL: %1. "
                                    "They are shown and exported as dissolves.")
            .arg(Orbel::Foundation::getQString(Orbel::Transitions::joinedTransitionNames(names)));
    auto* box = new QMessageBox(QMessageBox::Information,
                                QCoreApplication::translate("UndrawableTransitionsMessage", "3-D Transitions"), text,
                                QMessageBox::Ok, window);
    // open() returns at once and nothing here keeps the pointer, so the box must delete itself
    // when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return true;
}
