#pragma once
// A movie that could not be written: the reason as text and, when the system refused a file
// operation, its errno (ENOSPC, EACCES, ...); 0 otherwise.
#include <stdexcept>
#include <string>

namespace Kinemora::Platform {

class MovieWriteError : public std::runtime_error {
public:
    MovieWriteError(const std::string& what, int errorNumber)
        : std::runtime_error(what)
        , m_error_number(errorNumber)
    {
    }

    int errorNumber() const { return m_error_number; }

private:
    int m_error_number;
};

} // namespace Kinemora::Platform
