#pragma once
// The editor of a background's picture: an image well showing the picture the identifier names among the
// selected photo layouts, empty while they differ. A file dropped on the well goes to the layouts through
// the interface, not through the panel's report. Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"

class ImageIdInterface;
class ImageWell;
class QUrl;

class ImageConfigurableEffectParameterController : public ConfigurableEffectParameterController {
    Q_OBJECT

public:
    ImageConfigurableEffectParameterController(ImageIdInterface* imageIdInterface,
                                               const Orbel::Foundation::Properties& description,
                                               ConfigurableEffectParametersController* parametersController);

    void build(QVBoxLayout* row) override;
    void inspect(const ConfigurableEffectList& effects) override;
    void connectAll() override;
    void disconnectAll() override;

    // Null until build.
    ImageWell* imageWell() const { return m_image_well; }

public slots:
    void imageUrlChanged(const QUrl& image_url);

private:
    ImageIdInterface* m_image_id_interface;
    ImageWell* m_image_well = nullptr;
};
