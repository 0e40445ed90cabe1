#pragma once
// Collects the reports that reach the exception manager, for tests that check what was reported.
// Handlers are never removed, so one log is registered for the whole run: call instance() before
// starting worker threads. Thread-safe.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "OrbelFoundation/ExceptionManager.h"

class ExceptionReportLog : public Orbel::Foundation::ExceptionManager::Handler {
public:
    using Report = std::pair<std::string, std::string>; // context, text

    static ExceptionReportLog& instance()
    {
        static ExceptionReportLog* const log = [] {
            auto handler = boost::make_shared<ExceptionReportLog>();
            Orbel::Foundation::ExceptionManager::instance().handlers.push_back(handler);
            return handler.get();
        }();
        return *log;
    }

    void handleException(const std::string& context, const std::string& text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.emplace_back(context, text);
    }

    // The reports since the last call, emptying the log.
    std::vector<Report> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Report> reports;
        reports.swap(m_reports);
        return reports;
    }

    // The contexts of the reports since the last call, emptying the log.
    std::vector<std::string> takeContexts()
    {
        std::vector<std::string> contexts;
        for (const Report& report : take())
            contexts.push_back(report.first);
        return contexts;
    }

private:
    std::mutex m_mutex;
    std::vector<Report> m_reports;
};
