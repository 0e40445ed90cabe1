#pragma once
// The keyed-archive fixtures, written once per test process by make-keyed-archive-fixtures.py into a
// temporary folder. Without python3 they are missing and the tests that need them skip.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Kinemora::Testing {

// The bytes of the named fixture ("values.bplist", "entity-bomb.xml"); none without the script's output.
std::optional<QByteArray> keyedArchiveFixture(const QString& name);

// Keeps the coder's warnings out of the test log for its lifetime.
class QuietKeyedLog {
public:
    QuietKeyedLog();
    ~QuietKeyedLog();
    QuietKeyedLog(const QuietKeyedLog&) = delete;
    QuietKeyedLog& operator=(const QuietKeyedLog&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace Kinemora::Testing

// Skips the current test when the fixture cannot be written.
#define KINEMORA_KEYED_FIXTURE(variable, name)                                                                         \
    const std::optional<QByteArray> variable##Fixture = ::Kinemora::Testing::keyedArchiveFixture(name);                \
    if (!variable##Fixture)                                                                                            \
        GTEST_SKIP() << "python3 could not write the keyed-archive fixtures";                                          \
    const QByteArray variable = *variable##Fixture
