// The audio pane's layout and its filling from the selection; the edits are in AudioInspectorEdits.cpp.
#include "Kinemora/Inspector/AudioInspector.h"

#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "OrbelFoundation/URL.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QSpacerItem>
#include <QTextEdit>

#include <cmath>
#include <set>

namespace {

// The names after # must match the object names set on the widgets below, such as "label",
// "info-label" and "volumeField"; a name changed on one side only loses its fixed widths without
// any error. The volume field gets 48 pixels rather than the 78 of the other line edits because a
// rule with an object name outranks a plain type rule.
const char* const AudioPaneStyleSheet =
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 18px; }"
    "* QLabel#labelC { font-size: 11px; min-width: 46px; max-width: 46px; }"
    "* QLineEdit { font-size: 11px; min-width: 78px; max-width: 78px; }"
    "* QCheckBox { font-size: 11px; min-width: 119px; max-width: 119px; }"
    "* QGroupBox:title { font-size: 14px; subcontrol-origin: padding; padding: 0px; }"
    "* QLabel#info-label { font-size: 11px; font-weight: bold; min-width: 80px; max-width: 80px; }"
    "* QLabel#info-field { font-size: 11px; }"
    "* QTextEdit#where { font-size: 11px; min-height: 96px; max-height: 96px; background-color: transparent; "
    "padding: 0px; margin: 0px; spacing: 0px; }"
    "* QLineEdit#volumeField { font-size: 11px; min-width: 48px; max-width: 48px; }"
    "* QSlider { min-width: 72px; max-width: 72px; }";

void audioPaneSizePolicy(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}

// `name` picks the style rule, and with it the label's width, so it has to be one of the names in
// AudioPaneStyleSheet.
QLabel* audioPaneLabel(const QString& text, const char* name, Qt::Alignment alignment)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    return label;
}

// A row of widgets added with stretch 0.
QWidget* audioPaneRow(std::initializer_list<QWidget*> widgets)
{
    // The row has no parent yet; the layout it is later added to takes ownership of it and so of
    // the widgets inside.
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    for (QWidget* widget : widgets)
        box->addWidget(widget, 0);
    return row;
}

// A set keeps only distinct values, so size 1 means that all clips agree. Titles "Intro" and
// "Intro" leave one entry, which is shown; "Intro" and "Outro" leave two and give nullString(), as
// does an empty set.
QString oneTextOrDash(const std::set<QString>& texts)
{
    return texts.size() == 1 ? *texts.begin() : nullString();
}

// The same rule for whole numbers, written with the system locale's digit grouping: a shared 44100
// reads "44,100" in US English.
QString oneNumberOrDash(const std::set<int>& numbers)
{
    return numbers.size() == 1 ? QLocale::system().toString(*numbers.begin()) : nullString();
}

} // namespace

AudioInspector::AudioInspector(DocumentWindowServices* window)
    : Inspector(window)
{
    // The widgets are only built here, not connected: connectAll() runs at the end of
    // inspectSelection(), once there are clips to edit.
    buildLayout();
}

void AudioInspector::buildLayout()
{
    QVBoxLayout* pane = paneColumn(this, AudioPaneStyleSheet);
    audioPaneSizePolicy(this);
    pane->addWidget(buildTimingBox());
    pane->addWidget(buildAudioBox());
    // The expanding spacer takes the spare height, so the two boxes stay at the top of a tall
    // pane.
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QWidget* AudioInspector::buildTimingBox()
{
    m_start_field = new QLineEdit;
    m_in_field = new QLineEdit;
    m_out_field = new QLineEdit;
    m_fade_in_box = new QCheckBox(tr("Fade In"));
    m_fade_out_box = new QCheckBox(tr("Fade Out"));
    // The third state lets a box show a selection in which only some clips have the fade. It also
    // changes what a click does: an unchecked box goes to partially checked first, which
    // switchFade() treats as on.
    m_fade_in_box->setTristate(true);
    m_fade_out_box->setTristate(true);
    m_fade_in_field = new QLineEdit;
    m_fade_out_field = new QLineEdit;
    m_volume_slider = newVolumeSlider();
    m_volume_field = new QLineEdit;
    m_volume_field->setObjectName(QStringLiteral("volumeField"));

    QVBoxLayout* column = nullptr;
    QGroupBox* timing = paneGroupBox(tr("Timing"), &column);
    audioPaneSizePolicy(timing);
    column->setSpacing(0);
    const auto timeLabel = [](const QString& text) { return audioPaneLabel(text, "label", Qt::AlignLeft); };
    column->addSpacing(8);
    column->addWidget(audioPaneRow({timeLabel(tr("Start")), m_start_field}));
    column->addSpacing(4);
    column->addWidget(audioPaneRow({timeLabel(tr("In")), m_in_field}));
    column->addSpacing(4);
    column->addWidget(audioPaneRow({timeLabel(tr("Out")), m_out_field}));
    column->addSpacing(4);
    column->addWidget(audioPaneRow({m_fade_in_box, m_fade_in_field}));
    column->addWidget(audioPaneRow({m_fade_out_box, m_fade_out_field}));
    column->addWidget(audioPaneRow(
        {audioPaneLabel(tr("Volume"), "labelC", Qt::AlignRight | Qt::AlignVCenter), m_volume_slider, m_volume_field}));
    column->addSpacing(4);
    return timing;
}

QWidget* AudioInspector::buildAudioBox()
{
    QVBoxLayout* column = nullptr;
    QGroupBox* audio = paneGroupBox(tr("Audio"), &column);
    audioPaneSizePolicy(audio);
    column->setSpacing(0);
    column->addSpacing(8);
    // The texts are matched to m_info by position, so they must stand in the order of InfoLine; a
    // new line needs an enum value, a text here and a larger InfoLineCount.
    const QString labels[InfoLineCount] = {tr("Title"),    tr("Artist"),   tr("Album"),      tr("Kind"),
                                           tr("Duration"), tr("Bit Rate"), tr("Sample Rate")};
    for (int line = 0; line < InfoLineCount; ++line) {
        column->addWidget(buildAudioInfoLine(labels[line], m_info[line]));
        column->addSpacing(2);
    }

    m_where_box = paneWhereText();
    // Placeholder text; inspectSelection() replaces or clears it, and disableAllFields() clears
    // it.
    m_where_box->setPlainText(QStringLiteral("/My/Location/Bippy.mp3"));
    m_where_box->setContentsMargins(0, 0, 0, 0);
    m_where_box->setFrameStyle(QFrame::StyledPanel);
    auto* whereRow = new QWidget;
    QHBoxLayout* whereBox = paneRow(whereRow);
    whereBox->addWidget(audioPaneLabel(tr("Where"), "info-label", Qt::AlignRight), 0, Qt::AlignTop);
    whereBox->addWidget(m_where_box, 0, Qt::AlignTop);
    column->addWidget(whereRow);
    column->addSpacing(4);
    return audio;
}

// `field` is a reference to the pointer, so the loop in buildAudioBox() has each new label stored
// straight into its m_info slot for inspectSelection() to fill.
QWidget* AudioInspector::buildAudioInfoLine(const QString& label, QLabel*& field)
{
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    box->addWidget(audioPaneLabel(label, "info-label", Qt::AlignRight), 0);
    field = audioPaneLabel(QStringLiteral("-"), "info-field", Qt::AlignLeft);
    box->addWidget(field, 0);
    return row;
}

QString AudioInspector::identifier() const
{
    return QStringLiteral("audio");
}

// Call this only after disconnectAll(): Qt does not merge repeated connections, so a second call
// in a row would run every slot twice for one edit.
void AudioInspector::connectAll()
{
    connect(m_start_field, &QLineEdit::editingFinished, this, &AudioInspector::startFieldEditingFinished);
    connect(m_in_field, &QLineEdit::editingFinished, this, &AudioInspector::inFieldEditingFinished);
    connect(m_out_field, &QLineEdit::editingFinished, this, &AudioInspector::outFieldEditingFinished);
    connect(m_fade_in_field, &QLineEdit::editingFinished, this, &AudioInspector::fadeInFieldEditingFinished);
    connect(m_fade_out_field, &QLineEdit::editingFinished, this, &AudioInspector::fadeOutFieldEditingFinished);
    // stateChanged also fires when code sets the box, unlike editingFinished, so the boxes must
    // not be connected while the pane is being filled.
    connect(m_fade_in_box, &QCheckBox::stateChanged, this, &AudioInspector::fadeInCheckboxStateChanged);
    connect(m_fade_out_box, &QCheckBox::stateChanged, this, &AudioInspector::fadeOutCheckboxStateChanged);
    connect(m_volume_slider, &QSlider::sliderPressed, this, &AudioInspector::volumeSliderPressed);
    connect(m_volume_slider, &QSlider::sliderMoved, this, &AudioInspector::volumeSliderMoved);
    connect(m_volume_slider, &QSlider::sliderReleased, this, &AudioInspector::volumeSliderReleased);
    connect(m_volume_slider, &QSlider::valueChanged, this, &AudioInspector::volumeSliderValueChanged);
    connect(m_volume_field, &QLineEdit::editingFinished, this, &AudioInspector::volumeFieldEditingFinished);
}

// Drops every connection from these widgets to this pane, whatever the signal, and does nothing
// when there are none, as before the first filling. A widget added to connectAll() must be added
// here too.
void AudioInspector::disconnectAll()
{
    for (QObject* widget :
         std::initializer_list<QObject*>{m_start_field, m_in_field, m_out_field, m_fade_in_field, m_fade_out_field,
                                         m_fade_in_box, m_fade_out_box, m_volume_slider, m_volume_field})
        disconnect(widget, nullptr, this, nullptr);
}

bool AudioInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    return !selection->selectedAudioClips().empty();
}

void AudioInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    // This must come before any widget is set: a box going from unchecked to checked would
    // otherwise call switchFade() and overwrite the clips' real fade lengths with the fixed one.
    // The edit slots call this method as well, so it also runs in the middle of a widget's own
    // signal.
    disconnectAll();
    // One set per property gathers the distinct values over all clips. Floats are compared
    // exactly, so clips whose times differ by a tiny amount count as mixed even if both would
    // print alike.
    std::set<float> starts, ins, outs, fadeIns, fadeOuts, volumes;
    std::set<bool> hasFadeIn, hasFadeOut;
    std::set<QString> texts[KindLine + 1];
    std::set<int> durations, bitRates, sampleRates;
    std::set<Orbel::Foundation::URL> urls;
    for (const auto& clip : selection->selectedAudioClips()) {
        // A clip that is in no container has no start on a track to ask for and counts as starting
        // at 0.
        starts.insert(clip->audioClipContainer() ? clip->audioClipStartTime().seconds() : 0.0f);
        ins.insert(clip->inTime().seconds());
        outs.insert(clip->outTime().seconds());
        fadeIns.insert(clip->fadeInTime().seconds());
        fadeOuts.insert(clip->fadeOutTime().seconds());
        // Ends as {false}, {true} or both, the last when only some of the clips have a fade.
        hasFadeIn.insert(clip->fadeInTime().seconds() != 0);
        hasFadeOut.insert(clip->fadeOutTime().seconds() != 0);
        volumes.insert(clip->volume());
        texts[TitleLine].insert(Orbel::Foundation::getQString(clip->name()));
        texts[ArtistLine].insert(Orbel::Foundation::getQString(clip->artist()));
        texts[AlbumLine].insert(Orbel::Foundation::getQString(clip->album()));
        texts[KindLine].insert(Orbel::Foundation::getQString(clip->kind()));
        // Cut to whole seconds before comparing, so clips of 61.2 and 61.9 seconds both count as
        // 61 and still show a common duration.
        durations.insert(static_cast<int>(std::trunc(clip->duration().seconds())));
        bitRates.insert(clip->bitRate());
        sampleRates.insert(clip->sampleRate());
        urls.insert(clip->URL());
    }

    // Only the start field asks for a sign. The edits of the other times clamp what was typed to
    // between 0 and the clip's length, while the start is passed on as typed.
    const auto timeText = [](const std::set<float>& values, bool sign) {
        return values.size() == 1 ? fieldTimeText(*values.begin(), sign) : nullString();
    };
    for (QLineEdit* field : {m_start_field, m_in_field, m_out_field})
        field->setEnabled(true);
    m_start_field->setText(timeText(starts, true));
    m_in_field->setText(timeText(ins, false));
    m_out_field->setText(timeText(outs, false));

    // Both fades go through the same steps below. The table refers to the sets above instead of
    // copying them, so it must not outlive this call.
    const struct {
        QCheckBox* box;
        QLineEdit* field;
        const std::set<float>& lengths;
        const std::set<bool>& present;
    } fades[] = {{m_fade_in_box, m_fade_in_field, fadeIns, hasFadeIn},
                 {m_fade_out_box, m_fade_out_field, fadeOuts, hasFadeOut}};
    for (const auto& fade : fades) {
        fade.box->setEnabled(true);
        fillTriState(fade.box, fade.present);
        const bool single = fade.lengths.size() == 1;
        // The length can be typed unless every clip has no fade: {0} disables the field, {2} and
        // the mixed {0, 2} enable it. From {0} the user ticks the box first, and the refill after
        // that edit enables the field.
        fade.field->setEnabled(!single || *fade.lengths.begin() != 0);
        fade.field->setText(timeText(fade.lengths, false));
    }
    fillVolumeControls(m_volume_slider, m_volume_field, volumes);

    for (int line = TitleLine; line <= KindLine; ++line)
        m_info[line]->setText(oneTextOrDash(texts[line]));
    m_info[DurationLine]->setText(durations.size() == 1 ? Orbel::UI::TimeConversion::stringForSeconds(
                                      static_cast<float>(*durations.begin()), false, 0, false, false)
                                                        : nullString());
    m_info[BitRateLine]->setText(oneNumberOrDash(bitRates));
    m_info[SampleRateLine]->setText(oneNumberOrDash(sampleRates));
    // A path is shown only when all the clips come from one file; otherwise the text is emptied
    // instead of showing a dash.
    if (urls.size() == 1)
        m_where_box->setPlainText(Orbel::Foundation::getQString(whereString(*urls.begin())));
    else
        m_where_box->clear();
    // Connected last, so that from here on a signal means a change made by the user.
    connectAll();
}

void AudioInspector::disableAllFields()
{
    // Needed before the boxes are reset: unticking a connected box would call switchFade() with a
    // length of 0 and remove the fade from the selected clips. The widgets then stay unconnected
    // until the next inspectSelection().
    disconnectAll();
    for (QLineEdit* field : {m_start_field, m_in_field, m_out_field, m_fade_in_field, m_fade_out_field}) {
        field->setEnabled(false);
        field->clear();
    }
    for (QCheckBox* box : {m_fade_in_box, m_fade_out_box}) {
        box->setEnabled(false);
        box->setCheckState(Qt::Unchecked);
    }
    clearVolumeControls(m_volume_slider, m_volume_field);
    m_where_box->clear();
}
