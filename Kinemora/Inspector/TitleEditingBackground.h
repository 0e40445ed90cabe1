#pragma once
// The background of the title pane's editor: one of the three swatch colours (white, grey, black), by
// default the one the editor's text reads best on, so that a light title colour is not typed on white.
// Thread contract: main thread only.
#include <QString>

class QTextEdit;

enum class TitleEditingBackground { White, Grey, Black };

// The editor's style sheet for the background.
QString titleEditingBackgroundStyleSheet(TitleEditingBackground background);
// Of the three, the background on which the least legible character of the editor's text, and the text
// typed next, shows with the most contrast (translucent colours over the background).
TitleEditingBackground mostLegibleTitleEditingBackground(const QTextEdit& editor);
