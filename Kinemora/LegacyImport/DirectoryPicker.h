#pragma once
// Asks where media that an old document carried inside itself are to be written.
// Thread contract: main thread only.
#include <QString>

class QWidget;

class DirectoryPicker {
public:
    enum Kind { Photos = 1, Audio = 2 };

    // With a kind and flags already set, the kind's default folder without asking; else a modal folder
    // chooser in that folder with the kind's message, whose choice sets the kind's bit in the flags. An
    // empty text when the user cancels or no folder results.
    static QString getExpulsionDirectory(int kind, int* checkPtr, QWidget* parent = nullptr);
};
