// The checks of the ground the editor checks stand on: the fixture's start state, a photo's media
// reference and the photo track's stable segments.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/ObjectSpecifier.h"

#include <cstddef>
#include <memory>
#include <unordered_set>

// The empty state has to be checked before setImage, which brings the first track into the
// document. The other checks rely on this start: no tracks and nothing selected.
void KinemoraTest::testTestArchitecture()
{
    // clang-format off
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 0);
    KINEMORA_VERIFY(selection()->selectedKeyFrames().size() == 0);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 0);
    KINEMORA_VERIFY(selection()->selectedTransitions().size() == 0);
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 0);
    KINEMORA_VERIFY(selection()->selectedAudioClips().size() == 0);
    KINEMORA_VERIFY(selection()->selectedTracks().size() == 0);

    setImage(makeImage(2048, 1572));
    // Follows the chain from photo to image set entry, media reference and object specifier,
    // testing each link before the next is reached through it.
    const auto image_set_entry = motionPathAtIndex(documentModel(), 0)->imageSetEntryX();
    KINEMORA_VERIFY(image_set_entry != NULL);
    KINEMORA_VERIFY(image_set_entry->mediaReference() != NULL);
    KINEMORA_VERIFY(image_set_entry->mediaReference()->objectSpecifier() != NULL);
    // clang-format on
}

// The set compares shared pointers by address, so four requests for segment 0 leave one element
// only if the track hands out the same object each time. Because the set keeps what it holds
// alive, a segment built anew for a request could not reuse an earlier address and pass for the
// same one.
void KinemoraTest::testBoostStuff()
{
    multiMotion(3);
    std::unordered_set<std::shared_ptr<Orbel::MotionFramework::Path>> paths;
    for (int round = 0; round < 4; ++round)
        paths.insert(std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(photoTrack()->segmentAtIndex(0)));
    // clang-format off
    KINEMORA_VERIFY(paths.size() == 1);
    // clang-format on
}
