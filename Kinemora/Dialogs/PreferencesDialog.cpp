/*
 * Edits the application's preferences in six tabs, filling the controls from the stored values and
 * storing nothing before accept(). The Motion tab works on the import preset and the others on
 * Preferences, except for the update check, which belongs to the application. Zoom, rotation and
 * the durations have working values: an edit ends in a setter that clamps the value, keeps it and
 * writes it back into its controls. All durations share one table, indexed by Duration, and one
 * path for reading and writing. The remaining controls have no working copy and are read directly
 * on OK.
 */
#include "Kinemora/Dialogs/PreferencesDialog.h"

#include "Kinemora/Dialogs/DialogNumbers.h"
#include "Kinemora/Dialogs/MotionPresetFields.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preferences/SettingsKeys.h"

#include "MotionFramework/Core/MotionConstants.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Null when the running application is not a BaseApplication. The update box then starts unchecked
// and accept() leaves the update setting alone.
BaseApplication* preferencesDialogApplication()
{
    return qobject_cast<BaseApplication*>(QCoreApplication::instance());
}

// The object name selects the width in the dialog's style sheet: "label" is 160 pixels wide,
// "units" 100.
QLabel* preferencesDialogLabel(const QString& text, const char* objectName)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QVBoxLayout* preferencesDialogTabLayout(QWidget* tab)
{
    return new QVBoxLayout(tab);
}

// Takes up the height that a short tab leaves free, so its rows stay together at the top.
void preferencesDialogAddVerticalSpacer(QVBoxLayout* layout)
{
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// A row of a tab, centred between two growing spacers.
QHBoxLayout* preferencesDialogRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 4);
    row->addItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// Adds the right-hand one of the two spacers and so must be the last call on a row; a widget added
// later would stand beyond the spacer and push the row off centre.
void preferencesDialogEndRow(QHBoxLayout* row)
{
    row->addItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace

// The preferences are read while the tabs are built and written in accept(), so the pointer must
// not be null and must stay valid until the dialog is done.
PreferencesDialog::PreferencesDialog(Preferences* preferences, QWidget* parent)
    : QDialog(parent)
    , m_preferences(preferences)
{
    setWindowTitle(tr("Preferences"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    // The selectors go by object name, so a control made without its name falls back to its
    // natural width. The fixed widths keep labels, fields and units in line from row to row.
    setStyleSheet(QStringLiteral("* QLabel#label { min-width: 160px; max-width: 160px; padding-left: 14px; }"
                                 "* QLabel#units { min-width: 100px; max-width: 100px; }"
                                 "* QCheckBox#checkbox-label { min-width: 183px; max-width: 183px; }"
                                 "* QLineEdit#duration-field { min-width: 80px; max-width: 80px; }"));

    // The fields must exist before the tabs are built: addDurationRow() places them and the
    // setters called by the tab builders write into them. They have no parent until a row is added
    // to a tab's layout.
    for (DurationField& duration : m_durations) {
        duration.field = new QLineEdit;
        duration.field->setObjectName(QStringLiteral("duration-field"));
    }
    m_tabs = new QTabWidget;
    // The dialog is as wide as all six tabs.
    m_tabs->setUsesScrollButtons(false);
    // The order of the tabs is the index kept in the settings, so moving or inserting one changes
    // which tab a stored index opens.
    m_tabs->addTab(buildMotionTab(), tr("Motion"));
    m_tabs->addTab(buildTimingTab(), tr("Timing"));
    m_tabs->addTab(buildTitlesTab(), tr("Titles"));
    m_tabs->addTab(buildBlanksTab(), tr("Blanks"));
    m_tabs->addTab(buildFullScreenTab(), tr("Full Screen"));
    m_tabs->addTab(buildUpdatesTab(), tr("Updates"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    QSettings settings;
    settings.beginGroup(QLatin1String(PreferenceKeys::PreferencesDialogGroup));
    // Without an entry the first tab opens. With six tabs the indexes 0 to 5 are accepted; any
    // other leaves the first tab in front.
    const int tab = settings.value(QLatin1String(PreferenceKeys::PreferencesDialogTab), 0).toInt();
    if (tab >= 0 && tab < m_tabs->count())
        m_tabs->setCurrentIndex(tab);
}

PreferencesDialog::~PreferencesDialog() = default;

QWidget* PreferencesDialog::buildMotionTab()
{
    // Set before anything else, because setZoomValue() and setRotationValue() reach the controls
    // through this member.
    m_motion_fields = new MotionPresetFields;
    MotionPresetFields* fields = m_motion_fields;
    const auto preset = MotionPreset::presetForImport();
    // The type is used as the menu index as it stands, and accept() stores the index back as the
    // type.
    fields->motionMenu()->setCurrentIndex(preset->type());

    connect(fields->zoomSlider(), &QSlider::sliderMoved, this, &PreferencesDialog::zoomSliderMoved);
    connect(fields->zoomField(), &QLineEdit::editingFinished, this, &PreferencesDialog::zoomTextEditingFinished);
    connect(this, &PreferencesDialog::zoomSliderValueChanged, fields->zoomSlider(), &QSlider::setValue);
    connect(this, &PreferencesDialog::zoomFieldValueChanged, fields->zoomField(), &QLineEdit::setText);
    // The connects above must come first: the setter reaches slider and field only through the
    // dialog's signals, and an earlier call would leave both at their defaults.
    setZoomValue(preset->zoom());

    connect(fields->rotationSlider(), &QSlider::sliderMoved, this, &PreferencesDialog::rotationSliderMoved);
    connect(fields->rotationField(), &QLineEdit::editingFinished, this,
            &PreferencesDialog::rotationTextEditingFinished);
    connect(this, &PreferencesDialog::rotationSliderValueChanged, fields->rotationSlider(), &QSlider::setValue);
    connect(this, &PreferencesDialog::rotationFieldValueChanged, fields->rotationField(), &QLineEdit::setText);
    setRotationValue(preset->rotation());

    fields->randomZoomBox()->setChecked(preset->randomZoomEnabled());
    fields->randomRotationBox()->setChecked(preset->randomRotationEnabled());
    fields->keepInsideBox()->setChecked(preset->keepMotionInsideEnabled());
    return fields;
}

// The field is taken from m_durations and not made here, so a Duration belongs in one row only; a
// second row would take the widget away from the first.
void PreferencesDialog::addDurationRow(QVBoxLayout* layout, const QString& label, Duration duration,
                                       Qt::Alignment labelAlignment, bool alignUnits)
{
    QHBoxLayout* row = preferencesDialogRow();
    row->addWidget(preferencesDialogLabel(label, "label"), 0, labelAlignment);
    row->addWidget(m_durations[duration].field);
    QLabel* units = preferencesDialogLabel(tr("seconds"), "units");
    if (alignUnits)
        row->addWidget(units, 0, Qt::AlignLeft);
    else
        row->addWidget(units);
    preferencesDialogEndRow(row);
    layout->addLayout(row);
}

// The lambda copies the Duration, so each field commits its own entry. With the dialog as the
// context object, the connection ends when the dialog does.
void PreferencesDialog::connectDurationFields(std::initializer_list<Duration> durations)
{
    for (const Duration duration : durations)
        connect(m_durations[duration].field, &QLineEdit::editingFinished, this,
                [this, duration] { durationTextEditingFinished(duration); });
}

QWidget* PreferencesDialog::buildTimingTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* layout = preferencesDialogTabLayout(tab);
    layout->setSpacing(0);
    layout->addWidget(new QLabel(tr("Timing when adding photos:")));
    layout->addSpacing(12);
    addDurationRow(layout, tr("Duration"), MotionDuration, Qt::AlignLeft, true);
    layout->addSpacing(8);
    addDurationRow(layout, tr("Pause before/after"), PauseDuration, Qt::AlignLeft, false);
    layout->addSpacing(8);
    addDurationRow(layout, tr("Ease in for"), EaseInDuration, Qt::AlignLeft, false);
    addDurationRow(layout, tr("Ease out for"), EaseOutDuration, Qt::AlignLeft, false);
    layout->addSpacing(8);
    addDurationRow(layout, tr("Transition duration"), TransitionDuration, Qt::AlignLeft, true);
    preferencesDialogAddVerticalSpacer(layout);

    // The setters clamp, so a stored value outside the limits already appears corrected: -1 is
    // shown as zero.
    setMotionDurationValue(m_preferences->motionDuration());
    setPauseDurationValue(m_preferences->holdDuration());
    setEaseInValue(m_preferences->easeInDuration());
    setEaseOutValue(m_preferences->easeOutDuration());
    setTransitionDurationValue(m_preferences->transitionDuration());
    // The order relative to the setters is free here, since setText() does not emit
    // editingFinished(). Unlike zoom and rotation, the durations are written to their fields
    // directly and not through signals.
    connectDurationFields({MotionDuration, PauseDuration, EaseInDuration, EaseOutDuration, TransitionDuration});
    return tab;
}

QWidget* PreferencesDialog::buildTitlesTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* layout = preferencesDialogTabLayout(tab);
    layout->addWidget(new QLabel(tr("Timing when adding titles:")));
    layout->addSpacing(8);
    addDurationRow(layout, tr("Duration"), TitleDuration, Qt::AlignRight, true);
    addDurationRow(layout, tr("Fade-in Duration"), TitleFadeIn, Qt::AlignRight, true);
    addDurationRow(layout, tr("Fade-out Duration"), TitleFadeOut, Qt::AlignRight, true);
    preferencesDialogAddVerticalSpacer(layout);

    setTitleDurationValue(m_preferences->titleDuration());
    setTitleFadeInValue(m_preferences->titleFadeInTime());
    setTitleFadeOutValue(m_preferences->titleFadeOutTime());
    // A duration left out of this list would still be committed on OK, but its text would not be
    // clamped and rewritten when the user leaves the field.
    connectDurationFields({TitleDuration, TitleFadeIn, TitleFadeOut});
    return tab;
}

QWidget* PreferencesDialog::buildBlanksTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* layout = preferencesDialogTabLayout(tab);
    layout->addWidget(new QLabel(tr("Timing when adding blank images:")));
    layout->addSpacing(8);
    addDurationRow(layout, tr("Duration"), BlankDuration, Qt::AlignRight, true);

    m_blank_color_well = new ColorWell(tr("Blank Color"));
    m_blank_color_well->setObjectName(QStringLiteral("color-well"));
    m_blank_color_well->setFixedWidth(94);
    m_blank_color_well->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    QHBoxLayout* colorRow = preferencesDialogRow();
    colorRow->addWidget(preferencesDialogLabel(tr("Color"), "label"), 0, Qt::AlignRight);
    colorRow->addWidget(m_blank_color_well);
    // An empty label of the "units" width stands in for "seconds", so the color well lines up with
    // the duration field above it.
    colorRow->addWidget(preferencesDialogLabel(QString(), "units"), 0, Qt::AlignLeft);
    preferencesDialogEndRow(colorRow);
    layout->addLayout(colorRow);
    preferencesDialogAddVerticalSpacer(layout);

    setBlankDurationValue(m_preferences->blankImageDuration());
    // The well itself holds the chosen color until accept() reads it back.
    m_blank_color_well->setColor(getQColor(m_preferences->blankImageColor()));
    connectDurationFields({BlankDuration});
    return tab;
}

QWidget* PreferencesDialog::buildFullScreenTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* layout = preferencesDialogTabLayout(tab);
    m_primary_display_button = new QRadioButton(tr("Play on primary display"));
    m_secondary_display_button = new QRadioButton(tr("Play on secondary display"));
    layout->addWidget(m_primary_display_button);
    layout->addWidget(m_secondary_display_button);
    preferencesDialogAddVerticalSpacer(layout);

    // Index 0 is the primary display, and any other index selects the secondary button. accept()
    // stores 0 or 1.
    const bool primary = m_preferences->fullScreenPreviewScreenIndex() == 0;
    m_primary_display_button->setChecked(primary);
    m_secondary_display_button->setChecked(!primary);
    // clicked() comes from the user and not from setChecked(), so neither the initial state above
    // nor the change made in the slot calls the slot again.
    for (QRadioButton* button : {m_primary_display_button, m_secondary_display_button})
        connect(button, &QRadioButton::clicked, this, &PreferencesDialog::fullScreenRadioClicked);
    return tab;
}

QWidget* PreferencesDialog::buildUpdatesTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* layout = preferencesDialogTabLayout(tab);
    m_update_check_box = new QCheckBox(tr("Automatically check for updates"));
    layout->addWidget(m_update_check_box);
    preferencesDialogAddVerticalSpacer(layout);
    const BaseApplication* application = preferencesDialogApplication();
    // The setting is read from the application and not from Preferences; accept() writes it back
    // to the same place.
    m_update_check_box->setChecked(application && application->updateCheckEnabled());
    return tab;
}

// This and the accessors that follow hand out widgets from m_durations. The dialog's widget tree
// owns them, so callers must not delete them.
QLineEdit* PreferencesDialog::motionDurationField() const
{
    return m_durations[MotionDuration].field;
}

QLineEdit* PreferencesDialog::pauseDurationField() const
{
    return m_durations[PauseDuration].field;
}

QLineEdit* PreferencesDialog::easeInField() const
{
    return m_durations[EaseInDuration].field;
}

QLineEdit* PreferencesDialog::easeOutField() const
{
    return m_durations[EaseOutDuration].field;
}

QLineEdit* PreferencesDialog::transitionDurationField() const
{
    return m_durations[TransitionDuration].field;
}

QLineEdit* PreferencesDialog::titleDurationField() const
{
    return m_durations[TitleDuration].field;
}

QLineEdit* PreferencesDialog::titleFadeInField() const
{
    return m_durations[TitleFadeIn].field;
}

QLineEdit* PreferencesDialog::titleFadeOutField() const
{
    return m_durations[TitleFadeOut].field;
}

QLineEdit* PreferencesDialog::blankDurationField() const
{
    return m_durations[BlankDuration].field;
}

// Rounds to one decimal and uses the system locale's form: 2.34 seconds are shown with a single 3
// after the decimal sign.
QString PreferencesDialog::secondsString(float seconds)
{
    return QLocale::system().toString(double(seconds), 'f', 1);
}

// Writes the controls even when the value is unchanged, which is how zoomTextEditingFinished()
// replaces a text that does not read. A zoom of 1.5 is kept and shown as "150%", while the slider
// stops at its maximum of 1000.
void PreferencesDialog::setZoomValue(float zoom)
{
    m_zoom = std::clamp(zoom, 0.0f, 2.0f);
    // The blockers silence the controls, not the dialog's own signals below. The new values still
    // arrive, but a slider being dragged does not report them as another move.
    const QSignalBlocker blockSlider(m_motion_fields->zoomSlider());
    const QSignalBlocker blockField(m_motion_fields->zoomField());
    emit zoomSliderValueChanged(MotionPresetFields::zoomSliderPosition(m_zoom));
    emit zoomFieldValueChanged(MotionPresetFields::zoomText(m_zoom));
}

// Follows the same path as the zoom. The slider ends at 4 degrees but the working value goes up to
// 90, so a larger angle can be seen only in the field.
void PreferencesDialog::setRotationValue(float degrees)
{
    m_rotation = std::clamp(degrees, 0.0f, 90.0f);
    const QSignalBlocker blockSlider(m_motion_fields->rotationSlider());
    const QSignalBlocker blockField(m_motion_fields->rotationField());
    emit rotationSliderValueChanged(MotionPresetFields::rotationSliderPosition(m_rotation));
    emit rotationFieldValueChanged(QLocale::system().toString(double(m_rotation), 'f', 1));
}

// The one place where a duration changes. A negative number becomes 0 and one above
// MAX_UI_DURATION becomes that limit; the text is rewritten each time, so the field shows the
// value that was kept and not what was typed.
void PreferencesDialog::setDurationValue(Duration duration, float seconds)
{
    DurationField& entry = m_durations[duration];
    entry.value = seconds < 0 ? 0 : std::min(seconds, MAX_UI_DURATION);
    // Keeps the rewrite silent for anything connected to the field's text signals.
    const QSignalBlocker block(entry.field);
    entry.field->setText(secondsString(entry.value));
}

// This and the named setters below only choose the Duration; clamping and display happen in
// setDurationValue().
void PreferencesDialog::setMotionDurationValue(float seconds)
{
    setDurationValue(MotionDuration, seconds);
}

void PreferencesDialog::setPauseDurationValue(float seconds)
{
    setDurationValue(PauseDuration, seconds);
}

void PreferencesDialog::setEaseInValue(float seconds)
{
    setDurationValue(EaseInDuration, seconds);
}

void PreferencesDialog::setEaseOutValue(float seconds)
{
    setDurationValue(EaseOutDuration, seconds);
}

void PreferencesDialog::setTransitionDurationValue(float seconds)
{
    setDurationValue(TransitionDuration, seconds);
}

void PreferencesDialog::setTitleDurationValue(float seconds)
{
    setDurationValue(TitleDuration, seconds);
}

void PreferencesDialog::setTitleFadeInValue(float seconds)
{
    setDurationValue(TitleFadeIn, seconds);
}

void PreferencesDialog::setTitleFadeOutValue(float seconds)
{
    setDurationValue(TitleFadeOut, seconds);
}

void PreferencesDialog::setBlankDurationValue(float seconds)
{
    setDurationValue(BlankDuration, seconds);
}

// The slider counts thousandths: position 853 sets 0.853, which the field shows as "85%".
void PreferencesDialog::zoomSliderMoved(int value)
{
    setZoomValue(float(value) / 1000.0f);
}

// The slider counts hundredths of a degree: position 250 sets 2.5 degrees.
void PreferencesDialog::rotationSliderMoved(int value)
{
    setRotationValue(float(value) / 100.0f);
}

// Rewriting from the working value is setting it again: the setters have no threshold here.
void PreferencesDialog::zoomTextEditingFinished()
{
    float zoom = m_zoom;
    // The result needs no test, because a failed read leaves zoom at the working value. With 0.85
    // set, the text "abc" turns back into "85%".
    MotionPresetFields::readZoomText(m_motion_fields->zoomField()->text(), &zoom);
    setZoomValue(zoom);
}

void PreferencesDialog::rotationTextEditingFinished()
{
    float degrees = m_rotation;
    // The result is not tested, so this depends on the reader leaving degrees untouched when the
    // text does not read; the field is then rewritten from the working value.
    readPlainFiniteFloat(m_motion_fields->rotationField()->text(), &degrees);
    setRotationValue(degrees);
}

// Commits the text of any one duration, both when editing ends and once more from accept(). It
// starts from the working value, so as with the rotation a failed read must not change seconds.
void PreferencesDialog::durationTextEditingFinished(Duration duration)
{
    float seconds = m_durations[duration].value;
    readPlainFiniteFloat(m_durations[duration].field->text(), &seconds);
    setDurationValue(duration, seconds);
}

// This and the named slots below do for one fixed Duration what the lambdas in
// connectDurationFields() do for theirs.
void PreferencesDialog::motionDurationTextEditingFinished()
{
    durationTextEditingFinished(MotionDuration);
}

void PreferencesDialog::pauseDurationTextEditingFinished()
{
    durationTextEditingFinished(PauseDuration);
}

void PreferencesDialog::easeInTextEditingFinished()
{
    durationTextEditingFinished(EaseInDuration);
}

void PreferencesDialog::easeOutTextEditingFinished()
{
    durationTextEditingFinished(EaseOutDuration);
}

void PreferencesDialog::transitionDurationTextEditingFinished()
{
    durationTextEditingFinished(TransitionDuration);
}

void PreferencesDialog::titleDurationTextEditingFinished()
{
    durationTextEditingFinished(TitleDuration);
}

void PreferencesDialog::titleFadeInTextEditingFinished()
{
    durationTextEditingFinished(TitleFadeIn);
}

void PreferencesDialog::titleFadeOutTextEditingFinished()
{
    durationTextEditingFinished(TitleFadeOut);
}

void PreferencesDialog::blankDurationTextEditingFinished()
{
    durationTextEditingFinished(BlankDuration);
}

void PreferencesDialog::fullScreenRadioClicked()
{
    // sender() is set only while a signal of one of the buttons is being handled. In a direct call
    // it is null, and the primary button would be the one unchecked.
    QRadioButton* other = sender() == m_primary_display_button ? m_secondary_display_button : m_primary_display_button;
    other->setChecked(false);
}

// Works in three steps: commit the texts, store the values, then close and remember the tab.
// Stored values come from the working values, so storing before the commit would lose a text whose
// editing has not ended.
void PreferencesDialog::accept()
{
    zoomTextEditingFinished();
    rotationTextEditingFinished();
    // Relies on the Duration enumerators running from 0 to DurationCount - 1 without gaps, so a
    // new duration is committed here without further changes. It still needs a line of its own
    // below to be stored.
    for (int duration = 0; duration < DurationCount; ++duration)
        durationTextEditingFinished(Duration(duration));

    // The preset is asked for again, since buildMotionTab() holds it only in a local variable.
    const auto preset = MotionPreset::presetForImport();
    preset->setType(m_motion_fields->motionMenu()->currentIndex());
    preset->setZoom(m_zoom);
    preset->setRotation(m_rotation);
    preset->setRandomZoomEnabled(m_motion_fields->randomZoomBox()->isChecked());
    preset->setRandomRotationEnabled(m_motion_fields->randomRotationBox()->isChecked());
    preset->setKeepMotionInsideEnabled(m_motion_fields->keepInsideBox()->isChecked());

    // Each ease becomes a fraction of the motion duration stored just before it.
    m_preferences->setMotionDuration(m_durations[MotionDuration].value);
    m_preferences->setHoldDuration(m_durations[PauseDuration].value);
    const float easeIn = m_durations[EaseInDuration].value;
    m_preferences->setEaseInDuration(easeIn);
    // Zero seconds switch the ease off, and any other length switches it on. The exact comparison
    // holds because a negative entry is clamped to exactly 0.
    m_preferences->setEaseInEnabled(easeIn != 0);
    const float easeOut = m_durations[EaseOutDuration].value;
    m_preferences->setEaseOutDuration(easeOut);
    m_preferences->setEaseOutEnabled(easeOut != 0);
    m_preferences->setTransitionDuration(m_durations[TransitionDuration].value);
    m_preferences->setTitleDuration(m_durations[TitleDuration].value);
    m_preferences->setTitleFadeInTime(m_durations[TitleFadeIn].value);
    m_preferences->setTitleFadeOutTime(m_durations[TitleFadeOut].value);
    m_preferences->setBlankImageDuration(m_durations[BlankDuration].value);
    m_preferences->setBlankImageColor(Orbel::Graphics::makeColor(m_blank_color_well->color()));
    // The secondary button needs no test of its own: whenever the primary one is not checked, 1 is
    // stored.
    m_preferences->setFullScreenPreviewScreenIndex(m_primary_display_button->isChecked() ? 0 : 1);

    // Without a BaseApplication the box was only shown unchecked, and that state must not be taken
    // for the user's choice.
    if (BaseApplication* application = preferencesDialogApplication())
        application->setUpdateCheckEnabled(m_update_check_box->isChecked());

    QDialog::accept();

    // The tab is remembered on OK only. m_tabs is still read after QDialog::accept(), so a slot
    // that runs on acceptance must not delete the dialog directly; deleteLater() is fine.
    QSettings settings;
    settings.beginGroup(QLatin1String(PreferenceKeys::PreferencesDialogGroup));
    settings.setValue(QLatin1String(PreferenceKeys::PreferencesDialogTab), m_tabs->currentIndex());
}
