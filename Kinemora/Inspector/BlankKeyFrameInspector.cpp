/*
 * Shows the hold duration and colour of the selected blank slides and writes edits back to all of
 * them. The selected segments are turned into paths, and the start key frame of each path, taken
 * once, gives the duration, while the colour comes from the blank source reached through the key
 * frame's motion path. Each edit runs in one undo group that ends by filling the pane again from
 * the model. Filling and emptying both disconnect the widgets first, and only filling connects
 * them again, so setting a widget from code edits nothing.
 */
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/KeyFramePaneSupport.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace MF = Orbel::MotionFramework;
using Orbel::Graphics::Color;

namespace {

// "label" and "units" are the object names that namedLabel() sets; the two must be changed
// together.
const char* const BlankPaneStyleSheet =
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }";

// In seconds: the least hold duration that can be typed, so 0 or a negative number becomes 0.1.
constexpr double ShortestDuration = 0.1;

QLabel* namedLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The blank source of the key frame's slide; a failed check when the slide shows no blank picture.
std::shared_ptr<MF::BlankImageSource> blankSourceOf(const std::shared_ptr<MF::KeyFrame>& keyFrame)
{
    // A key frame without a motion path and a slide with another kind of picture both end as a
    // null pointer here, so the single check below covers both.
    const auto motionPath = motionPathOfKeyFrame(keyFrame);
    const auto image_source =
        motionPath ? std::dynamic_pointer_cast<MF::BlankImageSource>(motionPath->imageSource()) : nullptr;
    DoThrowIn(KeyFrameInspectorSource, image_source != NULL);
    return image_source;
}

} // namespace

BlankKeyFrameInspector::BlankKeyFrameInspector(DocumentWindowServices* window)
    : Inspector(window)
{
    QVBoxLayout* pane = paneColumn(this, BlankPaneStyleSheet);
    QVBoxLayout* groupBox = nullptr;
    QGroupBox* group = paneGroupBox(tr("Blank Image"), &groupBox);
    groupBox->setSpacing(0);

    groupBox->addSpacing(8);
    m_duration_field = new QLineEdit;
    auto* durationRow = new QWidget;
    QHBoxLayout* durationBox = paneRow(durationRow);
    durationBox->addWidget(namedLabel(tr("Duration"), "label"));
    durationBox->addWidget(m_duration_field);
    durationBox->addWidget(namedLabel(tr("seconds"), "units"));
    groupBox->addWidget(durationRow);

    groupBox->addSpacing(8);
    m_color_well = new ColorWell(tr("Blank Color"));
    auto* colourRow = new QWidget;
    QHBoxLayout* colourBox = paneRow(colourRow);
    colourBox->addWidget(namedLabel(tr("Color"), "label"));
    // Stretch 1 gives the colour well the rest of the row beside the label's fixed width.
    colourBox->addWidget(m_color_well, 1);
    groupBox->addWidget(colourRow);

    groupBox->addSpacing(4);
    m_transition_button = new QPushButton(tr("Edit Transitions..."));
    // Fixed at the width of the plural text, so the button keeps its size when inspectSelection()
    // switches to the singular.
    m_transition_button->setFixedWidth(m_transition_button->sizeHint().width());
    groupBox->addWidget(m_transition_button, 0, Qt::AlignHCenter);

    pane->addWidget(group);
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QString BlankKeyFrameInspector::identifier() const
{
    return QStringLiteral("blank");
}

void BlankKeyFrameInspector::connectAll()
{
    connect(m_duration_field, &QLineEdit::editingFinished, this, &BlankKeyFrameInspector::durationFieldEditingFinished);
    connect(m_color_well, &ColorWell::colorChanged, this, &BlankKeyFrameInspector::blankColorChanged);
    connect(m_transition_button, &QPushButton::clicked, this, &BlankKeyFrameInspector::editTransitionPressed);
}

// Undoes exactly the connections made in connectAll(), one by one, so a connection added there
// needs its counterpart here; otherwise each refill would add another copy and the slot would run
// several times.
void BlankKeyFrameInspector::disconnectAll()
{
    disconnect(m_duration_field, &QLineEdit::editingFinished, this,
               &BlankKeyFrameInspector::durationFieldEditingFinished);
    disconnect(m_color_well, &ColorWell::colorChanged, this, &BlankKeyFrameInspector::blankColorChanged);
    disconnect(m_transition_button, &QPushButton::clicked, this, &BlankKeyFrameInspector::editTransitionPressed);
}

bool BlankKeyFrameInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    bool allPaths = false;
    const PathSet paths = SegmentSetToPathSet(selection->selectedSegments(), &allPaths);
    // The empty set needs its own test because all_of is true for it, which would claim a
    // selection without any slide.
    if (!allPaths || paths.empty())
        return false;
    return std::all_of(paths.begin(), paths.end(), [](const std::shared_ptr<MF::Path>& path) {
        return path->motionPath && std::dynamic_pointer_cast<MF::BlankImageSource>(path->motionPath->imageSource());
    });
}

// Paths can share a start key frame, and each is returned once so that an edit does not reach it
// twice. This is the same choice inspectSelection() makes, so the edits go to the key frames whose
// values are shown.
std::vector<BlankKeyFrameInspector::KeyFramePtr> BlankKeyFrameInspector::selectedStartKeyFrames() const
{
    std::vector<KeyFramePtr> keyFrames;
    for (const auto& path : SegmentSetToPathSet(documentWindow()->selection()->selectedSegments()))
        if (std::find(keyFrames.begin(), keyFrames.end(), path->startKeyFrame) == keyFrames.end())
            keyFrames.push_back(path->startKeyFrame);
    return keyFrames;
}

void BlankKeyFrameInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    disconnectAll();
    std::vector<KeyFramePtr> key_frames;
    int transitionsAfter = 0;
    const auto document = documentModel();
    for (const auto& path : SegmentSetToPathSet(selection->selectedSegments())) {
        if (std::find(key_frames.begin(), key_frames.end(), path->startKeyFrame) == key_frames.end())
            key_frames.push_back(path->startKeyFrame);
        // Transitions are looked up by motion path, so two selected paths of one slide would find
        // the same one; the isLast() test keeps it from being counted for both.
        const auto track = document->photoTrackForSequenceClip(path->motionPath);
        if (track && path->isLast() && track->transitionForSequenceClip(path->motionPath))
            ++transitionsAfter;
    }
    // An empty selection fails here, so callers should ask handlesSelection() first.
    DoThrowIn(KeyFrameInspectorSource, key_frames.size() > 0);

    std::set<float> durations;
    std::set<QRgb> colours;
    for (const auto& keyFrame : key_frames) {
        const auto motion_path = motionPathOfKeyFrame(keyFrame);
        DoThrowIn(KeyFrameInspectorSource, motion_path->imageSource() != NULL);
        const auto source = blankSourceOf(keyFrame);
        durations.insert(keyFrame->holdDuration().seconds());
        // Kept as packed 8-bit channels with alpha, which a set can order while QColor has no
        // less-than. Colours that round to the same channels count as equal.
        colours.insert(getQColor(source->color()).rgba());
    }
    enableFrameFields(durations, colours);

    // Three transitions give the plural and one the singular; with none the button shows the
    // singular but is disabled.
    m_transition_button->setText(transitionsAfter > 1 ? tr("Edit Transitions...") : tr("Edit Transition..."));
    m_transition_button->setEnabled(transitionsAfter > 0);
    connectAll();
}

void BlankKeyFrameInspector::enableFrameFields(const std::set<float>& durations, const std::set<QRgb>& colours)
{
    m_duration_field->setEnabled(true);
    m_color_well->setEnabled(true);
    m_duration_field->setText(durations.size() == 1 ? secondsString(*durations.begin()) : nullString());
    // fromRgba keeps the alpha stored in the set, which the plain QColor constructor would drop.
    // Differing colours show as gray, which is only displayed and not written to the slides.
    m_color_well->setColor(colours.size() == 1 ? QColor::fromRgba(*colours.begin()) : getQColor(Color::gray()));
}

void BlankKeyFrameInspector::disableAllFields()
{
    disconnectAll();
    m_color_well->setEnabled(false);
    m_color_well->setColor(getQColor(Color::white()));
    m_duration_field->setEnabled(false);
    m_duration_field->clear();
    m_transition_button->setEnabled(false);
}

void BlankKeyFrameInspector::durationFieldEditingFinished()
{
    bool parsed = false;
    const float typed = QLocale::system().toFloat(m_duration_field->text(), &parsed);
    // NaN has to be stopped here because its comparisons are all false, so it would pass through
    // the min and max below unchanged.
    if (parsed && !std::isnan(typed)) {
        const double seconds =
            std::min(std::max(static_cast<double>(typed), ShortestDuration), static_cast<double>(MAX_UI_DURATION));
        const auto document = documentModel();
        // Collected before the first change; the list owns its key frames, so the loop does not
        // depend on the selection while the model is being edited.
        const std::vector<KeyFramePtr> keyFrames = selectedStartKeyFrames();
        document->inUndoGroup([&] {
            for (const auto& keyFrame : keyFrames) {
                // Called only for its check: a key frame whose slide is not blank fails here,
                // before its duration is touched.
                blankSourceOf(keyFrame);
                const auto motionPath = motionPathOfKeyFrame(keyFrame);
                // A slide that is in no photo track is passed over.
                if (const auto track = document->photoTrackForSequenceClip(motionPath))
                    track->setHoldDurationForMotionPath(motionPath, keyFrame, static_cast<float>(seconds));
            }
            // Reads the stored value back, so a typed 0 is replaced in the field by the clamped
            // duration.
            inspectSelection(documentWindow()->selection());
        });
    }
    // Return ends the edit but leaves the focus in the field; selecting the text lets the next
    // number replace it. When the edit ended by leaving the field, nothing is selected.
    if (m_duration_field->hasFocus())
        m_duration_field->selectAll();
}

// Each colour the well reports is an undo group of its own, applied to all the selected slides.
void BlankKeyFrameInspector::blankColorChanged(const QColor& color)
{
    const std::vector<KeyFramePtr> keyFrames = selectedStartKeyFrames();
    documentModel()->inUndoGroup([&] {
        for (const auto& keyFrame : keyFrames)
            blankSourceOf(keyFrame)->setColor(Orbel::Graphics::makeColor(color));
        inspectSelection(documentWindow()->selection());
    });
}

void BlankKeyFrameInspector::editTransitionPressed()
{
    documentWindow()->editTransitionPressed();
}
