// The default motion of a received photo: two distinct frames inside the photo for every movie shape and
// photo shape.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/MotionPreset.h"

#include "OrbelFoundation/AutoMemoryPool.h"

#include <QImage>

#include <vector>

void KinemoraTest::testDefaultRects()
{
    const auto preset = MotionPreset::presetForImport();
    const bool keptInside = preset->keepMotionInsideEnabled();
    preset->setKeepMotionInsideEnabled(true);
    // Wide, very wide, tall, very tall and square photos.
    const std::vector<QImage> images = {makeImage(2048, 1536), makeImage(2048, 256), makeImage(1536, 2048),
                                        makeImage(256, 2048), makeImage(512, 512)};

    for (const float aspectRatio : {0.1f, 0.6f, 1.0f, 1.6666666f, 10.0f}) {
        for (const QImage& image : images) {
            Orbel::Foundation::AutoMemoryPool pool;
            documentModel()->setAspectRatio(aspectRatio);
            setImage(documentModel(), image, false);
            const Size image_size = Orbel::geometry::makeSize(image.size());
            // clang-format off
            KINEMORA_VERIFY(!EqualRectsAlmost(startRect(documentModel()),endRect(documentModel()),SMALL_AMOUNT));
            KINEMORA_VERIFY(Orbel::geometry::Rectangle::fromSize(image_size).contains(startRect(documentModel()).inset(SMALL_AMOUNT)));
            KINEMORA_VERIFY(Orbel::geometry::Rectangle::fromSize(image_size).contains(endRect(documentModel()).inset(SMALL_AMOUNT)));
            // clang-format on
            documentModel()->removeAllUndoItems();
        }
    }

    documentModel()->setAspectRatio(1.3333334f);
    preset->setKeepMotionInsideEnabled(keptInside);
}
