#pragma once
// The editor of a switch: a check box without text, partly checked while the effects differ. A click
// reports whether the box is now anything but unchecked. Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"

class QCheckBox;

class EnabledConfigurableEffectParameterController : public ConfigurableEffectParameterController {
    Q_OBJECT

public:
    using ConfigurableEffectParameterController::ConfigurableEffectParameterController;

    void build(QVBoxLayout* row) override;
    void inspect(const ConfigurableEffectList& effects) override;
    void connectAll() override;
    void disconnectAll() override;

    // Null until build.
    QCheckBox* checkBox() const { return m_check_box; }

public slots:
    void stateChanged(int state);

private:
    QCheckBox* m_check_box = nullptr;
};
