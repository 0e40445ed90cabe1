/*
 * Lays out the controls of a motion preset and converts between preset values, slider positions
 * and field text. The constructor makes the controls and hands each slider, field and box to
 * buildSection(), which names them for the style sheet and stacks them into one block. The static
 * helpers keep no state, so every dialog can use them with working values of its own. No signal is
 * connected here.
 */
#include "Kinemora/Dialogs/MotionPresetFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

MotionPresetFields::MotionPresetFields(QWidget* parent)
    : QWidget(parent)
{
    // The widths hang on object names that the two sliders share, as do the two fields. A lookup
    // by name therefore cannot tell zoom from rotation; use the accessors.
    setStyleSheet(QStringLiteral("* QComboBox#motion-menu { min-width: 200px; max-width: 200px; }"
                                 "* QLabel#motion-label { min-width: 100px; max-width: 100px; }"
                                 "* QSlider#motion-slider { min-width: 120px; max-width: 120px; }"
                                 "* QLineEdit#motion-field { min-width: 80px; max-width: 80px; }"));
    m_motion_menu = new QComboBox;
    m_motion_menu->setObjectName(QStringLiteral("motion-menu"));
    // In the order of the preset's motion types.
    m_motion_menu->addItems({tr("Zoom and Pan"), tr("Zoom Only"), tr("Pan Only"), tr("Horizontal Pan"),
                             tr("Vertical Pan"), tr("No Motion"), tr("Random Choice")});
    m_zoom_slider = new QSlider(Qt::Horizontal);
    m_zoom_slider->setRange(700, 1000);
    m_zoom_field = new QLineEdit;
    m_random_zoom_box = new QCheckBox(tr("Random zoom"));
    m_rotation_slider = new QSlider(Qt::Horizontal);
    m_rotation_slider->setRange(0, 400);
    m_rotation_field = new QLineEdit;
    m_random_rotation_box = new QCheckBox(tr("Random rotation"));
    m_keep_inside_box = new QCheckBox(tr("Keep motion within photo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Motion for new photos:")));
    layout->addSpacing(4);
    layout->addWidget(m_motion_menu, 4);
    layout->addLayout(buildSection(tr("Zoom:"), m_zoom_slider, m_zoom_field, m_random_zoom_box), 4);
    layout->addLayout(buildSection(tr("Rotation:"), m_rotation_slider, m_rotation_field, m_random_rotation_box), 4);
    layout->addWidget(m_keep_inside_box, 4);
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

MotionPresetFields::~MotionPresetFields() = default;

// The layout is returned without a parent and must be added to the widget's layout, which then
// also gives the controls their parent widget.
QLayout* MotionPresetFields::buildSection(const QString& label, QSlider* slider, QLineEdit* field, QCheckBox* randomBox)
{
    auto* name = new QLabel(label);
    name->setObjectName(QStringLiteral("motion-label"));
    slider->setObjectName(QStringLiteral("motion-slider"));
    field->setObjectName(QStringLiteral("motion-field"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(name);
    row->addWidget(slider);
    row->addWidget(field);
    row->setAlignment(Qt::AlignHCenter);

    auto* section = new QVBoxLayout;
    section->setContentsMargins(0, 4, 0, 4);
    section->setSpacing(0);
    section->addLayout(row);
    section->addWidget(randomBox, 0, Qt::AlignHCenter);
    return section;
}

// The fraction is cut off, not rounded: 0.857 gives "85%".
QString MotionPresetFields::zoomText(float zoom)
{
    return QStringLiteral("%1%").arg(static_cast<int>(zoom * 100.0f));
}

// The result is not limited here: a zoom of 1.5 gives 1500, and the slider stops at its maximum of
// 1000 while the field can still show "150%".
int MotionPresetFields::zoomSliderPosition(float zoom)
{
    return static_cast<int>(zoom * 1000.0f);
}

// 2.5 degrees give 250; 45 degrees give 4500, which the slider holds at 400, its 4 degrees.
int MotionPresetFields::rotationSliderPosition(float degrees)
{
    return static_cast<int>(degrees * 100.0f);
}

// Writes zoom only on success, so a caller can preset it with a fallback. The range is left to the
// caller: "300%" reads as 3.0.
bool MotionPresetFields::readZoomText(const QString& text, float* zoom)
{
    bool read = false;
    // remove() changes the string in place, hence the copy. "85%" becomes "85" and then 0.85; an
    // empty text fails in toInt().
    const int percent = QString(text).remove(QLatin1Char('%')).toInt(&read, 10);
    if (!read)
        return false;
    *zoom = float(percent) / 100.0f;
    return true;
}
