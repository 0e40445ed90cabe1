// A received photo file whose media moves to another file keeps its unrotated orientation.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <cstddef>

namespace {

constexpr int ROTATE_0 = Orbel::MotionFramework::ImageSetEntry::ROTATE_0;

} // namespace

// The entry is fetched before the media changes and checked again afterwards, so the test covers
// the object made when the photo was received, not one looked up later.
void KinemoraTest::testReplaceMediaReference()
{
    using Orbel::Foundation::URL;
    const Orbel::Foundation::String path1 =
        Orbel::Foundation::makeString(pathForTestResource(QStringLiteral("small1.png")));
    const URL url1 = URL::fromLocalFile(path1);
    // The properties and url1 both come from path1, so the description and the address name the
    // same file. Checking valid() before the photo is received makes an unreadable picture fail
    // here, not later as a puzzling orientation.
    const auto image_source_properties1 = std::make_shared<Orbel::Imaging::ImageSourceProperties>(path1);
    // clang-format off
    KINEMORA_VERIFY(image_source_properties1->valid());
    // clang-format on
    documentModel()->receiveImage(image_source_properties1, url1, selection()->targetPhotoTrack(), nullptr, true);

    const auto image_set_entry = motionPathAtIndex(documentModel(), 0)->imageSetEntryX();
    // clang-format off
    KINEMORA_VERIFY(image_set_entry != NULL);
    // clang-format on
    const URL url2 =
        URL::fromLocalFile(Orbel::Foundation::makeString(pathForTestResource(QStringLiteral("small2.png"))));
    // The first argument must be the URL the photo was received under; with another one, the
    // change would not name this photo's media.
    documentModel()->changeMediaFromURL(url1, url2);
    // clang-format off
    KINEMORA_VERIFY(image_set_entry->transposeType() == ROTATE_0);
    // clang-format on
}
