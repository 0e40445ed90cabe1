/*
 * Builds the widgets, movie formats and settings access that several sharing panels need. Apart
 * from UploadStatusPages, which keeps pointers to its labels, bar and button so that later calls
 * can change them, the code is free functions without state that work on their arguments. Stored
 * settings pass through storedFlag and storedIndex, which check the stored type before a widget is
 * touched, and saveMovieChoices writes the same keys with types those two accept.
 */
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"

#include <boost/any.hpp>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <memory>

#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"

namespace Orbel::Rendering::SharingPanelParts {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName("label");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The row has no parent until addLayout hands it to `parent`, which then owns it. The caption and
// the input become children of the widget that carries the layout, so the caller deletes none of
// them.
void addRow(QBoxLayout* parent, const QString& captionText, QWidget* input, int verticalMargin)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, verticalMargin, 0, verticalMargin);
    row->setSpacing(8);
    row->addWidget(caption(captionText));
    row->addWidget(input);
    row->addStretch();
    parent->addLayout(row);
}

// The pages must be added in the order of the Page enum, because showProgress and showError select
// them by number. The first page added is the one shown at the start.
UploadStatusPages::UploadStatusPages(const QString& warningText)
{
    auto* warningPage = new QWidget;
    auto* warningLayout = new QVBoxLayout(warningPage);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    warningLayout->setSpacing(8);
    m_warning = new QLabel(warningText);
    m_warning->setObjectName("warning");
    m_warning->setAlignment(Qt::AlignCenter);
    warningLayout->addWidget(m_warning);
    addWidget(warningPage);

    auto* progressPage = new QWidget;
    auto* progressLayout = new QHBoxLayout(progressPage);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(8);
    m_status = caption(tr("Rendering..."));
    m_progress = new QProgressBar;
    m_progress->setRange(0, ProgressSteps);
    progressLayout->addWidget(m_status, 0, Qt::AlignVCenter);
    progressLayout->addWidget(m_progress, 0, Qt::AlignVCenter);
    progressLayout->addStretch();
    addWidget(progressPage);

    auto* errorPage = new QWidget;
    auto* errorLayout = new QVBoxLayout(errorPage);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(8);
    m_error = new QLabel(tr("Upload Error"));
    m_error->setObjectName("error");
    m_error->setAlignment(Qt::AlignCenter);
    m_retry = new QPushButton(tr("Retry"));
    auto* errorRow = new QHBoxLayout;
    errorRow->addStretch();
    errorRow->addWidget(m_error);
    errorRow->addStretch();
    auto* retryRow = new QHBoxLayout;
    retryRow->addStretch();
    retryRow->addWidget(m_retry);
    retryRow->addStretch();
    errorLayout->addLayout(errorRow);
    errorLayout->addLayout(retryRow);
    errorLayout->addStretch();
    addWidget(errorPage);
}

void UploadStatusPages::showProgress(const QString& text)
{
    m_status->setText(text);
    // The same bar serves a further attempt, so the value the last one reached has to be cleared.
    m_progress->setValue(0);
    setCurrentIndex(ProgressPage);
}

void UploadStatusPages::showError(const QString& text)
{
    m_error->setText(text);
    setCurrentIndex(ErrorPage);
}

void UploadStatusPages::setProgress(float progress)
{
    // The fraction is cut down to whole steps, so 0.5 gives 500 and 0.9996 gives 999. A fraction
    // of 1.2 would give 1200 and stops at 1000.
    m_progress->setValue(std::clamp(int(progress * float(ProgressSteps)), 0, ProgressSteps));
}

boost::shared_ptr<MovieFormat> videoServiceMovieFormat(const MotionFramework::AspectRatio& aspectRatio, int choice,
                                                       std::uint32_t standardVideoBitRate)
{
    const bool wide = AVRenderPanel::isSixteenByNine(aspectRatio);
    // A movie that is not 16:9 ends here whatever the choice, and only this branch uses
    // standardVideoBitRate. The pair 1 and 24 is a frame time of 1/24 second.
    if (choice == StandardDefinition || !wide) {
        const auto audio = std::make_shared<AudioFormat>(2, 48000, 24576, 16, 1, true);
        return boost::shared_ptr<MovieFormat>(new AVMovieFormat(Foundation::String(L"av-large"), aspectRatio, 360, 1,
                                                                24, Foundation::String(L"h264"), standardVideoBitRate,
                                                                Foundation::String(L"aac"), audio));
    }
    const auto audio = std::make_shared<AudioFormat>(2, 48000, 32768, 16, 1, true);
    // Each high-definition choice renders the lines its label names.
    const bool lines720 = choice == HighDefinition720;
    const Foundation::String identifier(lines720 ? L"av-720p" : L"av-1080p");
    // A frame time of 1001/30000 second gives 29.97 frames per second, and the 0 leaves the bit
    // rate automatic. Choice 1 gives 720 lines; any other choice that gets this far gives 1080.
    return boost::shared_ptr<MovieFormat>(new AVMovieFormat(identifier, aspectRatio, lines720 ? 720 : 1080, 1001, 30000,
                                                            Foundation::String(L"h264"), 0, Foundation::String(L"aac"),
                                                            audio));
}

void setInputsEnabled(std::initializer_list<QWidget*> inputs, bool enabled)
{
    for (QWidget* input : inputs)
        input->setEnabled(enabled);
}

void selectChoice(QComboBox* box, int index)
{
    // The index may come from stored settings, and setCurrentIndex(-1) would clear the selection.
    // With three items, 0 to 2 are selected and 3 is ignored.
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

QString settingsKey(const char* pattern, const QString& panel)
{
    return QString::fromLatin1(pattern).arg(panel);
}

void loadMovieChoices(const Foundation::Properties& settings, const QString& panel, QCheckBox* motionBlur,
                      QComboBox* videoFormat)
{
    bool blur = false;
    // The local is used only after a successful read, so a missing entry keeps the box as it is
    // instead of switching blur off.
    if (storedFlag(settings, settingsKey(RenderSettingsKeys::MotionBlurEnabled, panel), blur))
        motionBlur->setChecked(blur);
    int index = 0;
    if (storedIndex(settings, settingsKey(RenderSettingsKeys::VideoFormat, panel), index))
        selectChoice(videoFormat, index);
}

void saveMovieChoices(Foundation::Properties& settings, const QString& panel, const QCheckBox* motionBlur,
                      const QComboBox* videoFormat)
{
    settings[Foundation::makeString(settingsKey(RenderSettingsKeys::MotionBlurEnabled, panel))] =
        motionBlur->isChecked();
    settings[Foundation::makeString(settingsKey(RenderSettingsKeys::VideoFormat, panel))] = videoFormat->currentIndex();
}

bool storedFlag(const Foundation::Properties& settings, const QString& key, bool& value)
{
    const auto found = settings.find(Foundation::makeString(key));
    if (found == settings.end())
        return false;
    // The pointer form of any_cast gives null for another type instead of throwing. A stored int 1
    // is therefore not taken as true, and `value` keeps what the caller put there.
    const bool* flag = boost::any_cast<bool>(&found->second);
    if (!flag)
        return false;
    value = *flag;
    return true;
}

bool storedIndex(const Foundation::Properties& settings, const QString& key, int& value)
{
    const auto found = settings.find(Foundation::makeString(key));
    if (found == settings.end())
        return false;
    // The type is checked first so that a bool, a real number or a text does not reach the
    // conversion. The range is not checked: a stored -1 is returned as it is, and selectChoice
    // drops it.
    const std::type_info& type = found->second.type();
    if (type != typeid(char) && type != typeid(int) && type != typeid(unsigned int) && type != typeid(long)
        && type != typeid(unsigned long))
        return false;
    value = Foundation::loose_int_cast<int>(found->second);
    return true;
}

} // namespace Orbel::Rendering::SharingPanelParts
