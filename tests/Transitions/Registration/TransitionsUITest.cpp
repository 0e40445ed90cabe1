// The translation handler list of the plug-ins' words: one instance, and with no handler every key is
// its own answer, also for a copy.
#include <gtest/gtest.h>

#include "OrbelFoundation/String.h"
#include "Transitions/Registration/TransitionsUI.h"

namespace {

using Orbel::Foundation::String;
using Orbel::Transitions::TransitionsUI;

TEST(TransitionsUI, OneInstanceWhoseLookupsAnswerTheKey)
{
    TransitionsUI& ui = TransitionsUI::instance();
    EXPECT_EQ(&ui, &TransitionsUI::instance());
    for (const wchar_t* key : {L"Blur", L"Brightness/Contrast", L"", L"no such words"})
        EXPECT_EQ(ui.lookupTransitionsString(key), String(key));
    const TransitionsUI copy(ui);
    EXPECT_EQ(copy.lookupTransitionsString(L"Cube"), String(L"Cube"));
}

} // namespace
