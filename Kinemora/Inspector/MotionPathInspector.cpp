// The motion-path pane's layout and its filling from the selection; the edits are in
// MotionPathInspectorEdits.cpp.
#include "Kinemora/Inspector/MotionPathInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/AspectRatioFraction.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/MotionPathPaneSupport.h"
#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/URL.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace MF = Orbel::MotionFramework;

namespace {

const char* const MotionPathPaneStyleSheet =
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#slabel { font-size: 11px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLabel#explanation { font-size: 10px; color: dimgray; }"
    "* QLineEdit#duration { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QLineEdit#aspect { font-size: 11px; }"
    "* QLineEdit#title { min-width: 220px; }"
    "* QCheckBox { font-size: 11px; }"
    "* QCheckBox#motion { font-size: 11px; min-width: 116px; max-width: 116px; }"
    "* QGroupBox:title { font-size: 14px; subcontrol-origin: padding; padding: 0px; }"
    "* QTextEdit#where { font-size: 11px; min-height: 54px; max-height: 54px; background-color: transparent; }"
    "* QComboBox { font-size: 11px; width: 100%; }"
    "* QComboBox QAbstractItemView { background-color: white; }";

const char* const HeadingStyle = "font-size: 11px; font-weight: bold";

// Whether a transition follows a sequence clip, with each photo track's sequence read once.
class ClipsFollowedByTransitions {
public:
    bool followsClip(const PhotoDocumentTrack& track, const MF::NewClip* clip)
    {
        const MF::NewClip* const trackClip = track.clipContainer().get();
        auto found = m_clips_by_track.find(trackClip);
        if (found == m_clips_by_track.end()) {
            std::unordered_set<const MF::NewClip*> clips;
            for (const auto& connector : track.connectedClipController().clipConnectors())
                if (connector.transition)
                    clips.insert(connector.clip.get());
            found = m_clips_by_track.emplace(trackClip, std::move(clips)).first;
        }
        return found->second.count(clip) != 0;
    }

private:
    std::unordered_map<const MF::NewClip*, std::unordered_set<const MF::NewClip*>> m_clips_by_track;
};

template <typename Widget>
Widget* namedPathWidget(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QLatin1String(HeadingStyle));
    return label;
}

QLineEdit* secondsField()
{
    auto* field = namedPathWidget(new QLineEdit, "duration");
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

QWidget* page(QBoxLayout** column)
{
    auto* widget = new QWidget;
    widget->setContentsMargins(0, 0, 0, 0);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    *column = new QVBoxLayout(widget);
    return widget;
}

// A row of the lead (a label or a box), the field and the unit label.
QWidget* secondsRow(QWidget* lead, QLineEdit* field, const QString& units)
{
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    box->addWidget(lead);
    box->addWidget(field);
    box->addWidget(namedPathWidget(new QLabel(units), "units"));
    return row;
}

QCheckBox* motionBox(const QString& text)
{
    auto* box = namedPathWidget(new QCheckBox(text), "motion");
    box->setTristate(true);
    return box;
}

// The pause pair: the one duration decides, else the flags.
void fillPause(QCheckBox* box, QLineEdit* field, const std::set<bool>& flags, const std::set<float>& durations)
{
    if (durations.size() == 1) {
        const float seconds = *durations.begin();
        box->setCheckState(seconds != 0 ? Qt::Checked : Qt::Unchecked);
        field->setEnabled(seconds != 0);
        field->setText(secondsString(seconds));
    } else {
        fillTriState(box, flags);
        field->setEnabled(true);
        field->setText(nullString());
    }
}

// The ease pair: the flags decide; an ease switched off keeps its duration, shown disabled.
void fillEase(QCheckBox* box, QLineEdit* field, const std::set<bool>& flags, const std::set<float>& durations)
{
    const QString text = durations.size() == 1 ? secondsString(*durations.begin()) : nullString();
    if (flags.size() == 1) {
        const bool on = *flags.begin();
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        field->setEnabled(on);
        field->setText(text);
    } else {
        box->setCheckState(Qt::PartiallyChecked);
        field->setEnabled(true);
        field->setText(nullString());
    }
}

} // namespace

struct MotionPathInspector::Collected {
    std::set<float> motionDurations;
    std::set<bool> pauseBeforeFlags;
    std::set<float> pauseBefores;
    std::set<bool> pauseAfterFlags;
    std::set<float> pauseAfters;
    std::set<bool> easeInFlags;
    std::set<float> easeIns;
    std::set<bool> easeOutFlags;
    std::set<float> easeOuts;
    std::set<Orbel::Foundation::URL> urls;
    std::set<QString> titles;
    std::set<unsigned int> blurLevels;
    std::set<int> behaviours;
    std::unordered_set<UnsignedFraction, UnsignedFractionHash> fractions;
    int transitionsAfter = 0;
};

MotionPathInspector::MotionPathInspector(DocumentWindowServices* window)
    : Inspector(window)
{
    QVBoxLayout* pane = paneColumn(this, MotionPathPaneStyleSheet);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_tabs = new QTabWidget;
    m_tabs->setContentsMargins(0, 0, 0, 0);
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QWidget* motion = buildMotionPage();
    QWidget* photo = buildPhotoPage();
    buildEffectGroupPanel();
    QWidget* effects = buildEffectsPage();
    QWidget* where = buildWhereBox();
    m_tabs->addTab(motion, tr("Motion"));
    m_tabs->addTab(photo, tr("Photo"));
    m_tabs->addTab(effects, tr("Effects"));

    pane->addSpacing(8);
    pane->addWidget(m_tabs);
    pane->addWidget(where);
    pane->addSpacing(8);
    // The transitions button waits for a selection.
    m_transition_button->setEnabled(false);
    adjustSize();
}

QWidget* MotionPathInspector::buildMotionPage()
{
    QBoxLayout* column = nullptr;
    QWidget* motion = page(&column);
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 4, 0);

    m_duration_field = secondsField();
    m_pause_before_box = motionBox(tr("Pause Before"));
    m_pause_before_field = secondsField();
    m_pause_after_box = motionBox(tr("Pause After"));
    m_pause_after_field = secondsField();
    m_ease_in_box = motionBox(tr("Ease In"));
    m_ease_in_field = secondsField();
    m_ease_out_box = motionBox(tr("Ease Out"));
    m_ease_out_field = secondsField();

    column->addSpacing(8);
    column->addWidget(
        secondsRow(namedPathWidget(new QLabel(tr("Duration")), "label"), m_duration_field, tr("seconds")));
    column->addSpacing(8);
    column->addWidget(secondsRow(m_pause_before_box, m_pause_before_field, tr("seconds")));
    column->addWidget(secondsRow(m_pause_after_box, m_pause_after_field, tr("seconds")));
    column->addSpacing(8);
    column->addWidget(secondsRow(m_ease_in_box, m_ease_in_field, tr("seconds")));
    column->addWidget(secondsRow(m_ease_out_box, m_ease_out_field, tr("seconds")));

    m_motion_templates_button = new QPushButton(tr("Motion Templates..."));
    m_transition_button = new QPushButton(tr("Edit Transitions..."));
    const int width = std::max(m_motion_templates_button->sizeHint().width(), m_transition_button->sizeHint().width());
    for (QPushButton* button : {m_motion_templates_button, m_transition_button})
        button->setFixedWidth(width);
    column->addWidget(m_motion_templates_button, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(m_transition_button, 0, Qt::AlignHCenter);
    column->addStretch(0);
    return motion;
}

QWidget* MotionPathInspector::buildPhotoPage()
{
    QBoxLayout* column = nullptr;
    QWidget* photo = page(&column);
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 4, 0);

    m_title_field = namedPathWidget(new QLineEdit, "title");
    m_aspect_ratio_menu = new QComboBox;
    m_aspect_ratio_menu->addItems({tr("Inherit"), tr("Intrinsic"), tr("Fixed")});
    m_aspect_ratio_label = namedPathWidget(new QLabel(tr("%1 16x9").arg(tr("Aspect Ratio:"))), "slabel");
    m_aspect_ratio_edit_button = new QPushButton(tr("Edit..."));
    m_adaptive_blur_menu = new QComboBox;
    m_adaptive_blur_menu->addItems({tr("None"), tr("Light"), tr("Medium"), tr("Heavy")});

    column->addSpacing(8);
    column->addWidget(heading(tr("Title")));
    column->addWidget(m_title_field);
    column->addSpacing(12);
    column->addWidget(heading(tr("Aspect Ratio")));
    column->addWidget(m_aspect_ratio_menu);
    auto* ratioRow = new QWidget;
    auto* ratioBox = new QHBoxLayout(ratioRow);
    ratioBox->addWidget(m_aspect_ratio_label);
    ratioBox->addStretch(0);
    ratioBox->addWidget(m_aspect_ratio_edit_button);
    column->addWidget(ratioRow);
    column->addSpacing(12);
    column->addWidget(heading(tr("Adaptive Blur")));
    column->addWidget(m_adaptive_blur_menu);
    column->addSpacing(4);
    column->addWidget(namedPathWidget(new QLabel(tr("Reduces flickering in rendered movie.")), "explanation"));
    column->addStretch(0);
    return photo;
}

QWidget* MotionPathInspector::buildWhereBox()
{
    QVBoxLayout* column = nullptr;
    QGroupBox* where = paneGroupBox(tr("Where"), &column);
    where->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_where_box = paneWhereText();
    column->addWidget(m_where_box);
    where->adjustSize();
    where->setMaximumHeight(where->height());
    return where;
}

QString MotionPathInspector::identifier() const
{
    return QStringLiteral("motion");
}

void MotionPathInspector::connectAll()
{
    using Self = MotionPathInspector;
    connect(m_duration_field, &QLineEdit::editingFinished, this, &Self::durationFieldEditingFinished);
    connect(m_pause_before_box, &QCheckBox::stateChanged, this, &Self::pauseBeforeCheckboxStateChanged);
    connect(m_pause_before_field, &QLineEdit::editingFinished, this, &Self::pauseBeforeFieldEditingFinished);
    connect(m_pause_after_box, &QCheckBox::stateChanged, this, &Self::pauseAfterCheckboxStateChanged);
    connect(m_pause_after_field, &QLineEdit::editingFinished, this, &Self::pauseAfterFieldEditingFinished);
    connect(m_ease_in_box, &QCheckBox::stateChanged, this, &Self::easeInCheckboxStateChanged);
    connect(m_ease_in_field, &QLineEdit::editingFinished, this, &Self::easeInFieldEditingFinished);
    connect(m_ease_out_box, &QCheckBox::stateChanged, this, &Self::easeOutCheckboxStateChanged);
    connect(m_ease_out_field, &QLineEdit::editingFinished, this, &Self::easeOutFieldEditingFinished);
    connect(m_motion_templates_button, &QPushButton::clicked, this, &Self::motionTemplatesPressed);
    connect(m_transition_button, &QPushButton::clicked, this, &Self::editTransitionPressed);
    connect(m_title_field, &QLineEdit::editingFinished, this, &Self::titleFieldEditingFinished);
    connect(m_adaptive_blur_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Self::adaptiveBlurChanged);
    connect(m_aspect_ratio_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Self::aspectRatioChanged);
    connect(m_aspect_ratio_edit_button, &QPushButton::clicked, this, &Self::aspectRatioEdit);
    connectEffects();
}

void MotionPathInspector::disconnectAll()
{
    for (QObject* widget : std::initializer_list<QObject*>{
             m_duration_field, m_pause_before_box, m_pause_before_field, m_pause_after_box, m_pause_after_field,
             m_ease_in_box, m_ease_in_field, m_ease_out_box, m_ease_out_field, m_motion_templates_button,
             m_transition_button, m_title_field, m_adaptive_blur_menu, m_aspect_ratio_menu, m_aspect_ratio_edit_button})
        disconnect(widget, nullptr, this, nullptr);
    disconnectEffects();
}

bool MotionPathInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    bool allPaths = false;
    const PathSet paths = SegmentSetToPathSet(selection->selectedSegments(), &allPaths);
    if (!allPaths || paths.empty())
        return false;
    return std::none_of(paths.begin(), paths.end(), isBlankPath);
}

void MotionPathInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    disconnectAll();
    DoThrowIn(MotionPathInspectorSource, selection != NULL);
    const PathSet paths = SegmentSetToPathSet(selection->selectedSegments());
    if (paths.empty()) {
        disableAllFields();
        return;
    }

    Collected values;
    const auto document = documentModel();
    ClipsFollowedByTransitions transitionsAfter;
    for (const auto& path : paths) {
        const auto& startKeyFrame = path->startKeyFrame;
        const float motion = path->motionDuration().seconds();
        const float before = path->pauseBeforeDuration().seconds();
        const float after = path->pauseAfterDuration().seconds();
        values.motionDurations.insert(motion);
        values.pauseBeforeFlags.insert(before != 0);
        values.pauseBefores.insert(before);
        values.pauseAfterFlags.insert(after != 0);
        values.pauseAfters.insert(after);
        values.easeInFlags.insert(startKeyFrame->easeInEnabled());
        values.easeIns.insert(startKeyFrame->easeIn() * motion);
        values.easeOutFlags.insert(startKeyFrame->easeOutEnabled());
        values.easeOuts.insert((1 - startKeyFrame->easeOut()) * motion);

        const auto& motionPath = path->motionPath;
        if (const auto& source = motionPath->imageSource()) {
            values.urls.insert(source->URL());
            values.titles.insert(titleOf(*source));
            values.blurLevels.insert(adaptiveBlurLevelOf(*source));
        }
        values.behaviours.insert(motionPath->aspectRatioBehavior());
        values.fractions.insert(AspectRatioToFraction(motionPath->aspectRatio()));

        const auto photo_track = document->photoTrackForSequenceClip(motionPath);
        DoThrowIn(MotionPathInspectorSource, photo_track != NULL);
        if (path->isLast() && transitionsAfter.followsClip(*photo_track, motionPath.get()))
            ++values.transitionsAfter;
    }

    enableMotionFields(values);
    enableImageFields(values);
    enableEffectFields(selection->commonSequenceClip());
    if (values.urls.size() == 1)
        m_where_box->setPlainText(getQString(whereString(*values.urls.begin())));
    else
        m_where_box->clear();

    m_transition_button->setText(values.transitionsAfter > 1 ? tr("Edit Transitions...") : tr("Edit Transition..."));
    m_transition_button->setEnabled(values.transitionsAfter > 0);
    reinspectEffects();
    connectAll();
}

void MotionPathInspector::enableMotionFields(const Collected& values)
{
    m_duration_field->setEnabled(true);
    m_duration_field->setText(values.motionDurations.size() == 1 ? secondsString(*values.motionDurations.begin())
                                                                 : nullString());
    fillPause(m_pause_before_box, m_pause_before_field, values.pauseBeforeFlags, values.pauseBefores);
    fillPause(m_pause_after_box, m_pause_after_field, values.pauseAfterFlags, values.pauseAfters);
    fillEase(m_ease_in_box, m_ease_in_field, values.easeInFlags, values.easeIns);
    fillEase(m_ease_out_box, m_ease_out_field, values.easeOutFlags, values.easeOuts);
    for (QCheckBox* box : {m_pause_before_box, m_pause_after_box, m_ease_in_box, m_ease_out_box})
        box->setEnabled(true);
}

void MotionPathInspector::enableImageFields(const Collected& values)
{
    m_adaptive_blur_menu->setEnabled(true);
    m_adaptive_blur_menu->setCurrentIndex(values.blurLevels.size() == 1 ? int(*values.blurLevels.begin()) : -1);

    m_title_field->setEnabled(true);
    if (values.titles.size() == 1) {
        m_title_field->setText(*values.titles.begin());
    } else {
        m_title_field->setPlaceholderText(tr("Multiple"));
        m_title_field->clear();
    }
    // Only the user's typing counts as an edit of the title.
    m_title_field->setModified(false);

    m_aspect_ratio_menu->setEnabled(true);
    m_aspect_ratio_menu->setCurrentIndex(values.behaviours.size() == 1 ? *values.behaviours.begin() : -1);
    m_aspect_ratio_edit_button->setEnabled(m_aspect_ratio_menu->currentIndex() == FixedAspectRatioBehaviour);

    if (values.fractions.size() == 1) {
        const UnsignedFraction fraction = *values.fractions.begin();
        m_aspect_ratio_label->setText(
            tr("%1 %2x%3").arg(tr("Aspect Ratio:")).arg(fraction.numerator).arg(fraction.denominator));
        m_fixed_aspect_ratio = fraction.denominator ? float(fraction.numerator) / float(fraction.denominator) : 0;
    } else {
        m_aspect_ratio_label->setText(tr("%1 ---").arg(tr("Aspect Ratio:")));
        m_fixed_aspect_ratio = 0;
    }
}

void MotionPathInspector::disableAllFields()
{
    disconnectAll();
    for (QLineEdit* field : {m_duration_field, m_pause_before_field, m_pause_after_field, m_ease_in_field,
                             m_ease_out_field, m_title_field}) {
        field->setEnabled(false);
        field->clear();
    }
    for (QCheckBox* box : {m_pause_before_box, m_pause_after_box, m_ease_in_box, m_ease_out_box}) {
        box->setEnabled(false);
        box->setCheckState(Qt::Unchecked);
    }
    m_motion_templates_button->setEnabled(true);
    m_transition_button->setEnabled(false);
    m_adaptive_blur_menu->setEnabled(false);
    m_aspect_ratio_menu->setEnabled(false);
    m_aspect_ratio_edit_button->setEnabled(false);
    disableEffectFields();
    m_where_box->clear();
    m_fixed_aspect_ratio = 0;
}

void MotionPathInspector::betterAdjustSize()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_effect_sections->adjustSize();
}
