/*
 * Hands each reported exception to the application object through an atomic pointer; once detach
 * has cleared it, reports go to standard error only.
 */
#include "OrbelApplication/Application/BaseApplicationExceptionHandler.h"

#include "OrbelApplication/Application/BaseApplication.h"

#include <QString>

#include <iostream>

BaseApplicationExceptionHandler::BaseApplicationExceptionHandler(BaseApplication* application)
    : m_application(application)
{
}

void BaseApplicationExceptionHandler::handleException(const std::string& where, const std::string& what)
{
    std::cerr << where << std::endl;
    std::cerr << what << std::endl;
    // A single load serves the test and the call, so a detach in between cannot make the tested
    // pointer null.
    if (BaseApplication* application = m_application.load())
        application->addException(
            QStringLiteral("[%1]: %2").arg(QString::fromStdString(where), QString::fromStdString(what)));
}

void BaseApplicationExceptionHandler::detach()
{
    m_application = nullptr;
}
