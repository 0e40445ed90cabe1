#pragma once
// How a movie file is made: codecs, frame size and rate, sound and file suffix. Archived as one element
// ("type" names the kind) whose settings travel as nested settings data; formats are copied through
// that data and compared by its bytes. Always owned by a boost::shared_ptr.
// Thread contract: main thread only (of the program that uses it).
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/UnarchiverNode.h"

class QWidget;

namespace Orbel::MotionFramework {
class NewMotionModel;
}

namespace Orbel::Rendering {

class MovieFormatExporter;

class MovieFormat : public Foundation::Unarchivable,
                    public Foundation::Archivable,
                    public boost::enable_shared_from_this<MovieFormat> {
public:
    // Emitted by setPixelWidth, setPixelHeight and customizeSettings when the settings data changed.
    boost::signals2::signal<void()> dirtyChanged;
    // The preset the format was made from ("av-720p"); empty by default.
    Foundation::String identifier;
    MotionFramework::AspectRatio aspectRatio;

    MovieFormat();
    MovieFormat(const Foundation::String& identifierValue, const MotionFramework::AspectRatio& aspectRatioValue);
    // Identifier and aspect ratio; the copy's signal is its own.
    MovieFormat(const MovieFormat& other);
    MovieFormat& operator=(const MovieFormat&) = delete;

    // Identifier and aspect ratio, then the settings data when the node has it.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    ~MovieFormat() override;
    // Identifier, aspect ratio, settings data, and the image size as "width" and "height".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;

    virtual boost::shared_ptr<MovieFormat> copy() const = 0;
    virtual Foundation::String videoBlurb() const = 0;
    virtual Foundation::String audioBlurb() const = 0;
    virtual bool isFixedSize() const;
    // 640x480 for 4:3, 1280x720 for 16:9, else 100 times the ratio's terms.
    virtual geometry::Size fixedSize() const;
    // Lets the user change the settings in the codec options dialog.
    virtual void customize(QWidget* parent) = 0;
    virtual Foundation::String extension() const = 0;
    // fromRenderSettings tells that the data comes from stored render settings.
    virtual void setSettingsData(const Foundation::Data& data, bool fromRenderSettings) = 0;
    virtual Foundation::Data getSettingsData() const = 0;
    virtual void setPixelDimensions(int width, int height) = 0;
    virtual void getPixelDimensions(int& width, int& height) const = 0;
    virtual Foundation::String movieFormatTypeString() const = 0;
    // The writer of this format for one movie file.
    virtual std::shared_ptr<MovieFormatExporter>
    movieFormatExporter(const std::shared_ptr<MotionFramework::NewMotionModel>& model,
                        const Foundation::String& filename) = 0;

    // fixedSize when the format is fixed-size, else the pixel dimensions.
    geometry::Size imageSize() const;
    // The height (or width) follows from the aspect ratio.
    void setPixelWidth(int width);
    void setPixelHeight(int height);
    void customizeSettings(QWidget* parent);

    // The format an archived element describes; null for an unknown "type".
    static boost::shared_ptr<MovieFormat>
    unarchiveMovieFormat(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

protected:
    // Numerator over denominator, in float.
    float ratio() const;

private:
    // Runs the change and emits dirtyChanged when the settings data differs afterwards.
    template <typename Change>
    void changeSettings(Change&& change);
};

} // namespace Orbel::Rendering
