// The per-photo places and heights the layouts draw are kept with the photos in the document.
#include <gtest/gtest.h>

#include <list>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Layouts/CollageLayout.h"
#include "Transitions/Layouts/FloatingLayout.h"

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Properties;
using Orbel::Layouts::CollageLayoutPlugIn;
using Orbel::Layouts::FloatingLayoutPlugIn;

// Expected values come from the same list the clips were filled from, so the test holds whatever
// numbers the layouts choose.
TEST(LayoutAttributesTest, PlacesAndHeightsSurviveSavingAndReadingTheGroup)
{
    const auto group = std::make_shared<NewConnectedClip>();
    for (int i = 0; i < 3; ++i) {
        const auto connector = std::make_shared<ClipConnector>();
        connector->initialize(std::make_shared<NewConnectedClip>(), nullptr);
        // Inserting at the current count appends, giving indices 0, 1 and 2, so clip i later pairs
        // with the i-th property set.
        group->insertClipConnector(connector, group->clipCount());
    }
    // Both layouts fill the same three sets, so each clip must carry the keys of both at once.
    std::list<Properties> attributes(3);
    CollageLayoutPlugIn().initializeProperties(attributes);
    FloatingLayoutPlugIn().initializeProperties(attributes);
    auto made = attributes.begin();
    for (unsigned int i = 0; i < 3; ++i, ++made)
        group->clipAtIndex(i)->setClipAttributes(*made);

    const auto root = Kinemora::Testing::makeArchiver(L"document");
    root->addChild(L"object", archivableHandle(group));
    // The tree is turned into bytes and parsed again, so the values must survive as text, not just
    // in memory. A clip of another type makes the cast null, which stops the test before it is
    // dereferenced.
    const auto read = std::dynamic_pointer_cast<NewConnectedClip>(
        NewClip::unarchiveClip(Kinemora::Testing::parseRoot(Kinemora::Testing::archiveBytes(root))->child(L"object")));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->clipCount(), 3u);
    // The filling loop left the iterator at the end, so it must be rewound.
    made = attributes.begin();
    for (unsigned int i = 0; i < 3; ++i, ++made) {
        const Properties& kept = read->clipAtIndex(i)->clipAttributes();
        // A missing key or a value that is not a float makes any_cast throw, failing the test.
        // Below 10 in magnitude, rounding costs at most 5e-6: 1.2345678 comes back as 1.23457,
        // about 2e-6 off.
        for (const wchar_t* key : {CollageLayoutPlugIn::DropDestXKey, CollageLayoutPlugIn::DropDestYKey,
                                   CollageLayoutPlugIn::DropRotationKey, FloatingLayoutPlugIn::VerticalPositionKey})
            // Archives keep six significant digits.
            EXPECT_NEAR(boost::any_cast<float>(kept.propertyForKey(key)),
                        boost::any_cast<float>(made->propertyForKey(key)), 1e-5)
                << i;
    }
}
