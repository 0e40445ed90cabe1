#pragma once
// A document window over a document with photos built in code, for the tests of the window's commands.
#include "Kinemora/Window/DocumentWindow.h"
#include "Selection/SelectionSupport.h"

namespace Kinemora::Testing {

class DocumentWindowCommandTest : public SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        window = new DocumentWindow(model);
    }

    void TearDown() override
    {
        delete window;
        SelectionTest::TearDown();
    }

    Selection& shown() { return *window->selection(); }
    SelectionDescription shownDescription() { return window->selection()->selectionDescription(); }

    DocumentWindow* window = nullptr;
};

} // namespace Kinemora::Testing
