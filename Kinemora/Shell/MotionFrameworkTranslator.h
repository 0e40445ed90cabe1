#pragma once
// The motion model's few user-visible words ("Missing", "Loading...", "Solid", "Color", "Grid",
// "Grid Size", "Spacing Style") through Qt's translation in the context "QObject"; any other word is left
// to the next handler. Thread contract: main thread only.
#include "MotionFramework/Core/MotionFrameworkUI.h"

class MotionFrameworkTranslator : public Orbel::MotionFramework::MotionFrameworkUI::Handler {
public:
    // True with the translation in output for a word of the table (exact, case-sensitive); false with
    // output untouched otherwise.
    bool lookupString(const Orbel::Foundation::String& word, Orbel::Foundation::String& output) override;
};
