#pragma once
// What a document model tells the window that shows it: the list of tracks changed, or a clip's picture
// changed. The document window implements it; the model holds a plain pointer that may be null.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {
class NewClip;
}

class DocumentModelWindow {
public:
    virtual void tracksChanged() = 0;
    virtual void imageSourceChangedForSequenceClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
                                                   bool flag) = 0;

protected:
    virtual ~DocumentModelWindow() = default;
};
