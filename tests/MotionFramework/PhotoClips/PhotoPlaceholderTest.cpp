// The placeholder of a missing photo: an export draws it without the adaptive blur, which would draw it at
// the photo's own size first (a minute for a damaged photo claiming a height of 53308).
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Data.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <string>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

TEST(PhotoPlaceholder, AnExportDrawsItWithoutTheAdaptiveBlur)
{
    const URL url = URL::fromEncoded(L"internal:missing-tall-photo");
    const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(
        new Orbel::Imaging::FileImageProxy(Orbel::Foundation::Data(), url, Rectangle(0, 0, 60, 1200)));
    const auto entry = std::make_shared<ImageSetEntry>(proxy, url);
    ASSERT_FALSE(entry->available());

    // Shrunk ten times, a photo would be blurred.
    const auto session = boost::make_shared<MotionSession>();
    session->setRenderingMode(0);
    session->setFloatValue(6.0f, L"destFrameWidth");
    const auto model = entry->imageModel(Rectangle(0, 0, 60, 1200), 0, Size(6, 120), session);
    ASSERT_TRUE(model);
    EXPECT_EQ(Orbel::Imaging::describe(*model).find("Gaussian2ImageModel"), std::string::npos);
}

} // namespace
