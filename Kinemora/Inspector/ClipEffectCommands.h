#pragma once
// The window's effect commands as the motion-path pane's group panel calls them; the document window
// implements them. Thread contract: main thread only.
class ClipEffectCommands {
public:
    virtual void applyEffect() = 0;
    virtual void editEffect() = 0;
    virtual void removeEffect() = 0;

protected:
    virtual ~ClipEffectCommands() = default;
};
