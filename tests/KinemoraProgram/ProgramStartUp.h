#pragma once
// What the program's start-up left, as the suite's main saw it before the first test.
#include <QStringList>

namespace ProgramTest {

// The titles of the document windows open right after initialize.
QStringList& windowsAfterStartUp();

} // namespace ProgramTest
