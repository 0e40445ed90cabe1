#pragma once
// The editor of a colour: a colour well, gray while the effects differ. A colour chosen in the well's
// dialog is reported. Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"

class ColorWell;
class QColor;

class ColorConfigurableEffectParameterController : public ConfigurableEffectParameterController {
    Q_OBJECT

public:
    using ConfigurableEffectParameterController::ConfigurableEffectParameterController;

    void build(QVBoxLayout* row) override;
    void inspect(const ConfigurableEffectList& effects) override;
    void connectAll() override;
    void disconnectAll() override;

    // Null until build.
    ColorWell* colorWell() const { return m_color_well; }

public slots:
    void colorChanged(const QColor& color);

private:
    ColorWell* m_color_well = nullptr;
};
