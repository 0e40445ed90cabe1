/*
 * Carries what movie formats have in common: storing, restoring, sizing and reporting changes. The
 * subclass supplies its settings as one block of data, which archive nests in the element and
 * unarchive hands back. Changes made through the public setters are wrapped in changeSettings,
 * which compares that block before and after and emits dirtyChanged on a difference.
 */
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"

#include <cmath>

#include "VireziViruveZurozavoz/Formats/PixelRounding.h"

#include "OrbelFoundation/ArchiveValues.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"

namespace Orbel::Rendering {

namespace Names = MovieFormatArchiveNames;

MovieFormat::MovieFormat() = default;

MovieFormat::MovieFormat(const Foundation::String& identifierValue,
                         const MotionFramework::AspectRatio& aspectRatioValue)
    : identifier(identifierValue)
    , aspectRatio(aspectRatioValue)
{
}

MovieFormat::MovieFormat(const MovieFormat& other)
    : Foundation::Unarchivable()
    , Foundation::Archivable()
    , boost::enable_shared_from_this<MovieFormat>()
    , identifier(other.identifier)
    , aspectRatio(other.aspectRatio)
{
}

MovieFormat::~MovieFormat() = default;

void MovieFormat::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    node->readChildValue(Names::Identifier, identifier);
    // Must come before the settings data, whose sizes may be adjusted by this ratio.
    node->readChildValue(Names::AspectRatio, aspectRatio);
    Foundation::Data settings;
    if (node->readChildValue(Names::SettingsData, settings))
        setSettingsData(settings, false);
}

void MovieFormat::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName)
{
    typeName = movieFormatTypeString();
    node->addChildValue(Names::Identifier, identifier);
    node->addChildValue(Names::AspectRatio, aspectRatio);
    node->addChildValue(Names::SettingsData, getSettingsData());
    // Written in addition to the settings data; unarchive does not read these two back.
    const geometry::Size size = imageSize();
    node->addChildValue(Names::Width, int(size.width));
    node->addChildValue(Names::Height, int(size.height));
}

bool MovieFormat::isFixedSize() const
{
    return false;
}

geometry::Size MovieFormat::fixedSize() const
{
    const double value = ratio();
    // The ratio is a rounded float quotient, so it is compared within a tolerance; 8:6 counts as
    // 4:3 too.
    if (std::fabs(value - 1.3333334) < 0.00001)
        return geometry::Size(640, 480);
    if (std::fabs(value - 1.7777778) < 0.00001)
        return geometry::Size(1280, 720);
    return geometry::Size(100.0f * float(aspectRatio.numerator), 100.0f * float(aspectRatio.denominator));
}

geometry::Size MovieFormat::imageSize() const
{
    if (isFixedSize())
        return fixedSize();
    int width = 0;
    int height = 0;
    getPixelDimensions(width, height);
    return geometry::Size(float(width), float(height));
}

float MovieFormat::ratio() const
{
    return float(aspectRatio.numerator) / float(aspectRatio.denominator);
}

template <typename Change>
void MovieFormat::changeSettings(Change&& change)
{
    // A rejected value, such as a width of 0, leaves the data equal and emits nothing. Listeners
    // run after the change and see the new settings.
    const Foundation::Data before = getSettingsData();
    change();
    if (!before.isEqual(getSettingsData()))
        dirtyChanged();
}

void MovieFormat::setPixelWidth(int width)
{
    changeSettings([&] {
        // At 16:9 a width of 1000 gives 562.5, cut to 562; setPixelDimensions then raises the
        // height to 564.
        if (!isFixedSize())
            setPixelDimensions(width, truncatedPixels(float(width) / ratio()));
    });
}

void MovieFormat::setPixelHeight(int height)
{
    changeSettings([&] {
        // Clearing the low bit matters at 16:9 and height 480: 853 becomes 852, already a multiple
        // of 4, so the height stays 480. An 853 would be raised to 856 and change the height as
        // well.
        if (!isFixedSize())
            setPixelDimensions(truncatedPixels(ratio() * float(height)) & ~1, height);
    });
}

void MovieFormat::customizeSettings(QWidget* parent)
{
    changeSettings([&] { customize(parent); });
}

boost::shared_ptr<MovieFormat>
MovieFormat::unarchiveMovieFormat(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (!node || node->attribute(Names::Type) != Foundation::String(Names::AVMovieFormatType))
        return {};
    // Held by a shared_ptr from the start, as shared_from_this needs. The default values remain
    // wherever the node supplies no settings.
    const boost::shared_ptr<MovieFormat> format(new AVMovieFormat());
    format->unarchive(node);
    return format;
}

} // namespace Orbel::Rendering
