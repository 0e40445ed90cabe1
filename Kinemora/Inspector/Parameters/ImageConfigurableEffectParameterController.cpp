/*
 * Shows a picture parameter whose stored value is an identifier: inspect turns the identifiers
 * into locations through the image interface and puts the shared location into the well. A change
 * of the well does not take the path of the other editors' reports but goes straight to the
 * interface, with the parameter's key. The well exists from build on, and the other methods work
 * on it.
 */
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"

#include "Kinemora/Inspector/Parameters/ImageIdInterface.h"
#include "Kinemora/Inspector/Parameters/ParameterValueReads.h"
#include "UILibrary/Wells/ImageWell.h"

#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <vector>

ImageConfigurableEffectParameterController::ImageConfigurableEffectParameterController(
    ImageIdInterface* imageIdInterface, const Orbel::Foundation::Properties& description,
    ConfigurableEffectParametersController* parametersController)
    : ConfigurableEffectParameterController(description, parametersController)
    , m_image_id_interface(imageIdInterface)
{
}

void ImageConfigurableEffectParameterController::build(QVBoxLayout* row)
{
    m_image_well = new ImageWell;
    row->addWidget(m_image_well, -1, Qt::AlignLeft);
}

void ImageConfigurableEffectParameterController::inspect(const ConfigurableEffectList& effects)
{
    using Orbel::Foundation::URL;
    ImageIdInterface* images = m_image_id_interface;
    const auto readLocation = [images](const boost::any& value, URL& location) {
        Orbel::Foundation::String identifier;
        // A value that is not held as a string is refused before the interface is asked for a
        // location.
        if (!readParameterExactly(value, identifier))
            return false;
        location = images->urlForImageId(Orbel::Foundation::getQString(identifier));
        return true;
    };
    std::vector<URL> locations;
    // Locations are compared, not identifiers, so effects whose different identifiers lead to the
    // same location still count as agreeing.
    const bool readable = distinctValues(effects, readLocation, std::equal_to<URL>(), &locations);
    // Setting a location makes the well signal.
    const QSignalBlocker blocker(m_image_well);
    // Anything but exactly one location, such as two differing ones or an unreadable value,
    // empties the well.
    m_image_well->setImageUrl(readable && locations.size() == 1 ? getQUrl(locations.front()) : QUrl());
}

void ImageConfigurableEffectParameterController::connectAll()
{
    connect(m_image_well, &ImageWell::imageUrlChanged, this,
            &ImageConfigurableEffectParameterController::imageUrlChanged, Qt::UniqueConnection);
}

void ImageConfigurableEffectParameterController::disconnectAll()
{
    disconnect(m_image_well, &ImageWell::imageUrlChanged, this,
               &ImageConfigurableEffectParameterController::imageUrlChanged);
}

void ImageConfigurableEffectParameterController::imageUrlChanged(const QUrl& image_url)
{
    // The interface names the new picture under the key itself, so no value goes through
    // reportValues here.
    m_image_id_interface->addImageSource(Orbel::Foundation::makeURL(image_url), key());
}
