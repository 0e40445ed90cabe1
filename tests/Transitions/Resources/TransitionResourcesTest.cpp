// The resource table and the compiled-in pictures: each key's path, nothing for other keys, and every
// picture at its size, with its pattern in the alpha channel and no seam where it repeats.
#include "Transitions/Resources/TransitionResources.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

using Orbel::Foundation::getQString;
using Orbel::Foundation::String;
using Orbel::Transitions::lookupTransitionResourcePath;

namespace {

// The mean difference of the alpha of two columns.
double columnDifference(const QImage& image, int a, int b)
{
    long total = 0;
    for (int y = 0; y < image.height(); ++y)
        total += std::abs(qAlpha(image.pixel(a, y)) - qAlpha(image.pixel(b, y)));
    return double(total) / image.height();
}

// Where the picture repeats, its last column meets its first no worse than any two neighbouring columns
// inside it meet; the same for rows (checked on the transposed picture).
bool tilesWithoutSeam(const QImage& image)
{
    double worst = 0;
    for (int x = 0; x + 1 < image.width(); ++x)
        worst = std::max(worst, columnDifference(image, x, x + 1));
    return columnDifference(image, image.width() - 1, 0) <= worst;
}

TEST(TransitionResources, KeysGiveTheirPathsAndOtherKeysNothing)
{
    EXPECT_EQ(lookupTransitionResourcePath(L"tile-hearts"), String(L":/effectimages/HeartsTile.png"));
    EXPECT_EQ(lookupTransitionResourcePath(L"Tile-hearts"), String());
    EXPECT_EQ(lookupTransitionResourcePath(L""), String());
}

TEST(TransitionResources, EveryPictureIsThereAtItsSizeAndTiles)
{
    const struct {
        const wchar_t* key;
        const char* path;
        int width;
        int height;
    } pictures[] = {
        {L"texture-noise", ":/effectimages/NoiseTexture.png", 320, 320},
        {L"texture-fabric", ":/effectimages/FabricTexture.png", 320, 320},
        {L"texture-cloth", ":/effectimages/ClothTexture.png", 320, 320},
        {L"texture-wall", ":/effectimages/WallTexture.png", 320, 320},
        {L"motif-hatch", ":/effectimages/HatchMotif.png", 160, 160},
        {L"motif-sun-moon-circle", ":/effectimages/SunMoonCircleMotif.png", 200, 180},
        {L"tile-brick", ":/effectimages/BrickTile.png", 90, 90},
        {L"tile-hearts", ":/effectimages/HeartsTile.png", 200, 200},
        {L"tile-victorian", ":/effectimages/VictorianTile.png", 250, 250},
    };
    for (const auto& picture : pictures) {
        const QString path = getQString(lookupTransitionResourcePath(picture.key));
        EXPECT_EQ(path, QString(picture.path));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << picture.path;
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.path;
        EXPECT_TRUE(image.hasAlphaChannel()) << picture.path;
        int lowest = 255;
        int highest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                lowest = std::min(lowest, qAlpha(image.pixel(x, y)));
                highest = std::max(highest, qAlpha(image.pixel(x, y)));
            }
        }
        EXPECT_GT(highest - lowest, 64) << picture.path;
        EXPECT_TRUE(tilesWithoutSeam(image)) << picture.path;
        EXPECT_TRUE(tilesWithoutSeam(image.transformed(QTransform(0, 1, 1, 0, 0, 0)))) << picture.path;
    }
}

} // namespace
