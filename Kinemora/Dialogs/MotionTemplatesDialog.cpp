/*
 * Edits one motion preset through working values for zoom and rotation that are written to the
 * preset only on OK. Slider moves and finished text edits both end in setZoomValue() or
 * setRotationValue(), which clamp the value, drop changes within a threshold, and send the new
 * value to slider and field through the dialog's own signals. The menu and the check boxes have no
 * working copy; accept() reads them directly. The preset is used without a test and must not be
 * null.
 */
#include "Kinemora/Dialogs/MotionTemplatesDialog.h"

#include "Kinemora/Dialogs/DialogNumbers.h"
#include "Kinemora/Dialogs/MotionPresetFields.h"
#include "Kinemora/Preferences/MotionPreset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Keeps precision that the whole percent in the field cannot show: 0.853 is shown as "85%", reads
// back as 0.85, and the difference of 0.003 leaves 0.853 in place.
constexpr float MotionTemplatesZoomThreshold = 0.005f;
// One decimal in the field is off by about 0.05 at most, so committing an unedited text keeps the
// finer value: 2.34 is shown as 2.3 and stays 2.34.
constexpr float MotionTemplatesRotationThreshold = 0.05f;

QString motionTemplatesRotationText(float degrees)
{
    return QLocale::system().toString(double(degrees), 'f', 1);
}

} // namespace

MotionTemplatesDialog::MotionTemplatesDialog(QWidget* parent, std::shared_ptr<MotionPreset> preset)
    : QDialog(parent, Qt::Sheet)
    , m_preset(std::move(preset))
{
    setWindowTitle(tr("Motion Templates"));
    setSizeGripEnabled(false);
    m_fields = new MotionPresetFields;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &MotionTemplatesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MotionTemplatesDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The preset's type serves directly as the menu index, and accept() stores the index back, so
    // the order of the menu entries must match the types.
    m_fields->motionMenu()->setCurrentIndex(m_preset->type());
    connect(m_fields->zoomSlider(), &QSlider::sliderMoved, this, &MotionTemplatesDialog::zoomSliderMoved);
    connect(m_fields->zoomField(), &QLineEdit::editingFinished, this, &MotionTemplatesDialog::zoomTextEditingFinished);
    connect(this, &MotionTemplatesDialog::zoomSliderValueChanged, m_fields->zoomSlider(), &QSlider::setValue);
    connect(this, &MotionTemplatesDialog::zoomFieldValueChanged, m_fields->zoomField(), &QLineEdit::setText);
    connect(m_fields->rotationSlider(), &QSlider::sliderMoved, this, &MotionTemplatesDialog::rotationSliderMoved);
    connect(m_fields->rotationField(), &QLineEdit::editingFinished, this,
            &MotionTemplatesDialog::rotationTextEditingFinished);
    connect(this, &MotionTemplatesDialog::rotationSliderValueChanged, m_fields->rotationSlider(), &QSlider::setValue);
    connect(this, &MotionTemplatesDialog::rotationFieldValueChanged, m_fields->rotationField(), &QLineEdit::setText);
    // Must come after the connects, because the values reach the controls only through the signals
    // that the setters emit.
    setZoomValue(m_preset->zoom());
    setRotationValue(m_preset->rotation());
    m_fields->randomZoomBox()->setChecked(m_preset->randomZoomEnabled());
    m_fields->randomRotationBox()->setChecked(m_preset->randomRotationEnabled());
    m_fields->keepInsideBox()->setChecked(m_preset->keepMotionInsideEnabled());
    setFocus();
}

MotionTemplatesDialog::~MotionTemplatesDialog() = default;

// Clamping comes before the threshold test, so a typed 300% counts as 2.0 when it is compared with
// the working value.
void MotionTemplatesDialog::setZoomValue(float zoom)
{
    zoom = std::clamp(zoom, 0.0f, 2.0f);
    if (std::fabs(zoom - m_zoom) <= MotionTemplatesZoomThreshold)
        return;
    m_zoom = zoom;
    // The blockers silence the slider and the field, not the dialog: setValue() and setText()
    // still run, but a slider being dragged cannot report the move again and re-enter this method.
    const QSignalBlocker blockSlider(m_fields->zoomSlider());
    const QSignalBlocker blockField(m_fields->zoomField());
    emit zoomSliderValueChanged(MotionPresetFields::zoomSliderPosition(m_zoom));
    emit zoomFieldValueChanged(MotionPresetFields::zoomText(m_zoom));
}

void MotionTemplatesDialog::setRotationValue(float degrees)
{
    // The field can hold more than the slider: 120 becomes 90 degrees, shown in full in the field
    // while the slider stands at its end, 4 degrees.
    degrees = std::clamp(degrees, 0.0f, 90.0f);
    if (std::fabs(degrees - m_rotation) <= MotionTemplatesRotationThreshold)
        return;
    m_rotation = degrees;
    const QSignalBlocker blockSlider(m_fields->rotationSlider());
    const QSignalBlocker blockField(m_fields->rotationField());
    emit rotationSliderValueChanged(MotionPresetFields::rotationSliderPosition(m_rotation));
    emit rotationFieldValueChanged(motionTemplatesRotationText(m_rotation));
}

void MotionTemplatesDialog::zoomSliderMoved(int value)
{
    setZoomValue(float(value) / 1000.0f);
}

void MotionTemplatesDialog::rotationSliderMoved(int value)
{
    setRotationValue(float(value) / 100.0f);
}

// Within the threshold the setters do nothing, so an unreadable text is rewritten here.
void MotionTemplatesDialog::zoomTextEditingFinished()
{
    float zoom = 0;
    if (MotionPresetFields::readZoomText(m_fields->zoomField()->text(), &zoom)) {
        setZoomValue(zoom);
        return;
    }
    const QSignalBlocker block(m_fields->zoomField());
    m_fields->zoomField()->setText(MotionPresetFields::zoomText(m_zoom));
}

// Read and rewritten in the system locale's form, the same one motionTemplatesRotationText()
// writes. The field is blocked during the rewrite so that it emits nothing.
void MotionTemplatesDialog::rotationTextEditingFinished()
{
    float degrees = 0;
    if (readFiniteFloat(QLocale::system(), m_fields->rotationField()->text(), &degrees)) {
        setRotationValue(degrees);
        return;
    }
    const QSignalBlocker block(m_fields->rotationField());
    m_fields->rotationField()->setText(motionTemplatesRotationText(m_rotation));
}

// Commits both texts first, since a field whose editing has not ended is not yet in m_zoom or
// m_rotation. The preset is written before QDialog::accept(), so slots that run on acceptance
// already find the new values.
void MotionTemplatesDialog::accept()
{
    zoomTextEditingFinished();
    rotationTextEditingFinished();
    m_preset->setType(m_fields->motionMenu()->currentIndex());
    m_preset->setZoom(m_zoom);
    m_preset->setRotation(m_rotation);
    m_preset->setRandomZoomEnabled(m_fields->randomZoomBox()->isChecked());
    m_preset->setRandomRotationEnabled(m_fields->randomRotationBox()->isChecked());
    m_preset->setKeepMotionInsideEnabled(m_fields->keepInsideBox()->isChecked());
    QDialog::accept();
}
