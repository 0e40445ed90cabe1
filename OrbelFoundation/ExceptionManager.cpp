/*
 * Passes error reports to a shared list of handlers. logStandardException turns the exception
 * being handled into text and hands it to logException, which calls the handlers one after
 * another.
 */
#include "OrbelFoundation/ExceptionManager.h"

#include <boost/exception/diagnostic_information.hpp>

#include <exception>
#include <iostream>

namespace Orbel::Foundation {

namespace {
const char* const noDiagnosticText = "No diagnostic information available.";
}

ExceptionManager& ExceptionManager::instance()
{
    // A function-local static is created once, thread-safely, and deliberately never destroyed.
    static ExceptionManager* manager = new ExceptionManager;
    return *manager;
}

void ExceptionManager::logException(const std::string& context, const std::string& text) noexcept
{
    for (const boost::shared_ptr<Handler>& handler : handlers) {
        if (!handler)
            continue;
        // Caught for each handler apart, so one that throws does not keep the report from the
        // next; an exception leaving this noexcept function would end the program.
        try {
            handler->handleException(context, text);
        } catch (const std::exception& error) {
            std::cerr << "ExceptionManager::logException: a handler threw: " << error.what() << std::endl;
        } catch (...) {
            std::cerr << "ExceptionManager::logException: a handler threw an exception of unknown type" << std::endl;
        }
    }
}

void ExceptionManager::logStandardException(const std::string& context) noexcept
{
    std::string text;
    if (!std::current_exception()) {
        text = noDiagnosticText;
    } else {
        // Building the text can itself throw, for instance when memory runs out; the fixed text
        // then stands in.
        try {
            text = boost::current_exception_diagnostic_information(true);
        } catch (...) {
            text = noDiagnosticText;
        }
    }
    logException(context, text);
}

} // namespace Orbel::Foundation
