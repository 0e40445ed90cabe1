#pragma once
// The failures of one document's recovery log: the first is written on standard error, later ones are
// dropped, and the edit that met them goes on.
// Thread contract: main thread only.
class QString;

namespace Orbel::Application {

class RecoveryLogProblems {
public:
    // "Recovery log <path>: cannot <action>: <system error text>", once per object.
    void report(const QString& path, const char* action, int error_number);
    bool reported() const;

private:
    bool m_reported = false;
};

} // namespace Orbel::Application
