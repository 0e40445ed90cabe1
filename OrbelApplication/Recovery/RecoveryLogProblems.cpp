#include "OrbelApplication/Recovery/RecoveryLogProblems.h"

#include <QString>

#include <cstring>
#include <iostream>

namespace Orbel::Application {

void RecoveryLogProblems::report(const QString& path, const char* action, int error_number)
{
    if (m_reported)
        return;
    m_reported = true;
    std::cerr << "Recovery log " << path.toStdString() << ": cannot " << action << ": " << std::strerror(error_number)
              << std::endl;
}

bool RecoveryLogProblems::reported() const
{
    return m_reported;
}

} // namespace Orbel::Application
