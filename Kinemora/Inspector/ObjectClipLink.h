#pragma once
// Whether a title or graphic follows the timing of a photo, and making or ending that link from a pane.
// Thread contract: main thread only.
class DocumentModel;

namespace Orbel::MotionFramework {
class NewObjectClip;
}

// The clip holds a non-empty link attribute; reading stores nothing on the clip.
bool isLinkedToPhoto(const Orbel::MotionFramework::NewObjectClip& clip);
// Links the clip to the motion path the document shows at the clip's midpoint and gives the clip that
// path's span; a clip with no motion path at its midpoint is left as it is.
void linkToPhotoAtMidpoint(DocumentModel& document, Orbel::MotionFramework::NewObjectClip& clip);
void unlinkFromPhoto(Orbel::MotionFramework::NewObjectClip& clip);
