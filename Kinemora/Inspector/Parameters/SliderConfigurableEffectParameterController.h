#pragma once
// The editors of a number: a horizontal slider, with or without a text field beside it, each kind with
// its own scale. Every change of the slider position (also while it is dragged) reports the position's
// value; a text field reports the number typed in the system locale, beyond the slider's range too.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"

#include <QSizePolicy>
#include <QString>

class QLineEdit;
class QSlider;

// How a kind maps a value v onto its slider and its text: the slider position is (v + sliderOffset) ×
// sliderFactor, truncated toward zero and kept within the range; the text is v × textFactor.
struct SliderParameterScale {
    int minimum;
    int maximum;
    int sliderMinimumWidth; // 0: none
    QSizePolicy::Policy sliderHorizontalPolicy;
    bool hasTextField;
    int textFieldMinimumWidth; // 0: none
    double sliderOffset;
    double sliderFactor;
    double textFactor;
    int textDecimals;
    int mixedPosition;
    // Values closer than this show as one.
    float tolerance;
};

class SliderConfigurableEffectParameterController : public ConfigurableEffectParameterController {
    Q_OBJECT

public:
    SliderConfigurableEffectParameterController(const SliderParameterScale& scale,
                                                const Orbel::Foundation::Properties& description,
                                                ConfigurableEffectParametersController* parametersController);

    void build(QVBoxLayout* row) override;
    // Differing or unreadable values show the mixed position and "-".
    void inspect(const ConfigurableEffectList& effects) override;
    void connectAll() override;
    void disconnectAll() override;

    // Null until build; the text field stays null for the kinds without one.
    QSlider* slider() const { return m_slider; }
    QLineEdit* lineEdit() const { return m_line_edit; }

public slots:
    void valueChanged(int index);
    // Reports a typed number; text that is no number (or "nan"), or a field left unedited, reports
    // nothing. The field then shows what it showed before, and its whole text is selected.
    void editingFinished();

protected:
    // The reported value of a slider position: a float.
    virtual boost::any sliderValue(int position) const;
    double valueOfPosition(int position) const;

private:
    int positionOfValue(float value) const;
    void show(const float* value);

    const SliderParameterScale m_scale;
    QSlider* m_slider = nullptr;
    QLineEdit* m_line_edit = nullptr;
    QString m_shown_text;
};

class AngleConfigurableEffectParameterController : public SliderConfigurableEffectParameterController {
    Q_OBJECT

public:
    AngleConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                               ConfigurableEffectParametersController* parametersController);
};

class RadiusConfigurableEffectParameterController : public SliderConfigurableEffectParameterController {
    Q_OBJECT

public:
    RadiusConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                ConfigurableEffectParametersController* parametersController);
};

// A fraction shown as a percentage.
class PercentageConfigurableEffectParameterController : public SliderConfigurableEffectParameterController {
    Q_OBJECT

public:
    PercentageConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                    ConfigurableEffectParametersController* parametersController);
};

// Its slider reports a double, its text field a float.
class MotionConcurrencyConfigurableEffectParameterController : public SliderConfigurableEffectParameterController {
    Q_OBJECT

public:
    MotionConcurrencyConfigurableEffectParameterController(
        const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController);

protected:
    boost::any sliderValue(int position) const override;
};

// -1 to 1 across the slider.
class BalanceConfigurableEffectParameterController : public SliderConfigurableEffectParameterController {
    Q_OBJECT

public:
    BalanceConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                 ConfigurableEffectParametersController* parametersController);
};

// Overlaps within 0.1 of each other show as one.
class OverlapConfigurableEffectParameterController : public SliderConfigurableEffectParameterController {
    Q_OBJECT

public:
    OverlapConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                 ConfigurableEffectParametersController* parametersController);
};
