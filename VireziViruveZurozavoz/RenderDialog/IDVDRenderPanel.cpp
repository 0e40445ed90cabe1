/*
 * Takes a movie from the project choices through rendering to the hand-off to the DVD authoring
 * program. The chosen file name starts a RenderController; a successful render creates an
 * IDVDUploadController, and its signals switch the status pages and finally produce
 * renderPanelFinished. The movie and project paths are fixed when the render starts, while the
 * project name, the new-or-current choice and the video standard are read again at the hand-off.
 * The render dialog follows along through continueRender and renderPanelFinished.
 */
#include "VireziViruveZurozavoz/RenderDialog/IDVDRenderPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/IDVDUploadController.h"

namespace Orbel::Rendering {

using namespace SharingPanelParts;

namespace {

const QString DvdMovieExtension = QStringLiteral("mov");
const QString ProjectExtension = QStringLiteral("dvdproj");

} // namespace

IDVDRenderPanel::IDVDRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize)
    : MovieFileRenderPanel(aspectRatio, movieSize)
    , m_display_title(tr("iDVD"))
{
    // The two setters below dereference the check box and combo box, so the controls must exist
    // first.
    layOut();
    setMotionBlur(false);
    setVideoFormat(Ntsc);
}

// Defaulted here because the header only declares IDVDUploadController, and the unique_ptr to it
// needs the complete type for deletion.
IDVDRenderPanel::~IDVDRenderPanel() = default;

void IDVDRenderPanel::layOut()
{
    // The # selectors match object names, so the names given with setObjectName below are part of
    // the layout: renaming project_name would lose its fixed width.
    setStyleSheet("* QLabel#label { min-width: 180px; max-width: 180px; }"
                  "* QProgressBar { min-width: 200px; max-width: 200px; }"
                  "* QComboBox { min-width: 200px; max-width: 200px; }"
                  "* QLineEdit#project_name { min-width: 200px; max-width: 200px; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);

    auto* choice = new QVBoxLayout;
    choice->setContentsMargins(0, 2, 0, 2);
    choice->setSpacing(8);
    m_current_project = new QRadioButton(tr("Add to current iDVD project"));
    m_new_project = new QRadioButton(tr("Create new iDVD project"));
    // The group is what shouldCreateNewProject asks for the checked button; a button left out of
    // it would not be found there.
    m_project_choice = new QButtonGroup(this);
    m_project_choice->addButton(m_current_project);
    m_project_choice->addButton(m_new_project);
    m_new_project->setChecked(true);
    choice->addWidget(m_current_project);
    choice->addWidget(m_new_project);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addStretch();
    choiceRow->addLayout(choice);
    choiceRow->addStretch();
    layout->addLayout(choiceRow);
    layout->addSpacing(12);

    m_project_name = new QLineEdit;
    m_project_name->setObjectName("project_name");
    m_video_format = new QComboBox;
    // The order follows VideoStandard, since the combo box index is used directly as the standard:
    // 0 is Ntsc, 1 is Pal.
    m_video_format->addItems({tr("NTSC"), tr("PAL")});
    m_motion_blur = new QCheckBox(tr("Motion Blur Enabled"));
    addRow(layout, tr("Project Name"), m_project_name, 2);
    layout->addSpacing(12);
    addRow(layout, tr("Video Format"), m_video_format, 0);
    layout->addSpacing(12);
    addRow(layout, QString(), m_motion_blur, 0);
    layout->addSpacerItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Pages are added in the order of the Page enum, whose values are passed to setCurrentIndex:
    // the blank label is 0, the progress row 1 and the sending text 2.
    m_pages = new QStackedWidget;
    m_pages->addWidget(new QLabel);
    auto* renderingPage = new QWidget;
    auto* renderingLayout = new QHBoxLayout(renderingPage);
    renderingLayout->setContentsMargins(0, 0, 0, 0);
    renderingLayout->setSpacing(8);
    m_progress_bar = new QProgressBar;
    m_progress_bar->setRange(0, ProgressSteps);
    renderingLayout->addWidget(caption(tr("Rendering...")), 0, Qt::AlignVCenter);
    renderingLayout->addWidget(m_progress_bar, 0, Qt::AlignVCenter);
    renderingLayout->addSpacerItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pages->addWidget(renderingPage);
    auto* sending = new QLabel(tr("Sending to iDVD..."));
    sending->setObjectName("label");
    sending->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(sending);
    layout->addWidget(m_pages);
}

QString IDVDRenderPanel::projectName() const
{
    // A name of spaces only trims to nothing and so also becomes "Untitled".
    const QString name = m_project_name->text().trimmed();
    return name.isEmpty() ? tr("Untitled") : name;
}

void IDVDRenderPanel::setProjectName(const QString& name)
{
    m_project_name->setText(name.trimmed());
}

bool IDVDRenderPanel::motionBlur() const
{
    return m_motion_blur->isChecked();
}

void IDVDRenderPanel::setMotionBlur(bool enabled)
{
    m_motion_blur->setChecked(enabled);
}

int IDVDRenderPanel::videoFormat() const
{
    return m_video_format->currentIndex();
}

void IDVDRenderPanel::setVideoFormat(int index)
{
    selectChoice(m_video_format, index);
}

bool IDVDRenderPanel::shouldCreateNewProject() const
{
    return m_project_choice->checkedButton() == m_new_project;
}

boost::shared_ptr<MovieFormat> IDVDRenderPanel::movieFormat() const
{
    // Anything but the Ntsc index counts as PAL. The two numbers chosen below give the time of one
    // frame: 1001/30000 s is about 29.97 frames per second, 1/25 s is 25.
    const bool ntsc = videoFormat() == Ntsc;
    const auto audio = std::make_shared<AudioFormat>(2, 48000, 32768, 16, 1, true);
    return boost::shared_ptr<MovieFormat>(
        new AVMovieFormat(Foundation::String(L"av-720p"), aspectRatio(), 720, ntsc ? 1001 : 1, ntsc ? 30000 : 25,
                          Foundation::String(L"h264"), 0, Foundation::String(L"aac"), audio));
}

QString IDVDRenderPanel::freeProjectPath(const QString& moviePath)
{
    const QFileInfo movie(moviePath);
    const QDir folder = movie.absoluteDir();
    // completeBaseName drops just the last suffix, so "Trip.v2.mov" gives "Trip.v2.dvdproj" and
    // not "Trip.dvdproj".
    const QString name = movie.completeBaseName();
    QString path = folder.filePath(QStringLiteral("%1.%2").arg(name, ProjectExtension));
    for (int counter = 1; QFileInfo::exists(path); ++counter)
        path = folder.filePath(QStringLiteral("%1 %3.%2").arg(name, ProjectExtension).arg(counter));
    return path;
}

void IDVDRenderPanel::setDvdAuthoring(Kinemora::Platform::DvdAuthoringScriptingMaker makeScripting,
                                      SendMovieToIDVDThread::Sleeper sleeper)
{
    // Both are read when renderControllerFinished builds the hand-off controller, so a later call
    // has no effect on a hand-off already created.
    m_make_scripting = std::move(makeScripting);
    m_sleeper = std::move(sleeper);
}

void IDVDRenderPanel::enableUserInterface()
{
    // The project radio buttons are in neither this list nor the one for disabling, which must
    // name the same controls so that everything disabled is enabled again.
    setInputsEnabled({m_project_name, m_video_format, m_motion_blur}, true);
}

void IDVDRenderPanel::disableUserInterface()
{
    setInputsEnabled({m_project_name, m_video_format, m_motion_blur}, false);
}

void IDVDRenderPanel::loadFromRenderSettings(const Foundation::Properties& settings)
{
    MovieFileRenderPanel::loadFromRenderSettings(settings);
    // Loading and saving pass the same identifier; changing it in one place only would separate
    // the stored choices from the ones read back.
    loadMovieChoices(settings, identifier(), m_motion_blur, m_video_format);
}

void IDVDRenderPanel::saveToRenderSettings(Foundation::Properties& settings)
{
    MovieFileRenderPanel::saveToRenderSettings(settings);
    saveMovieChoices(settings, identifier(), m_motion_blur, m_video_format);
}

void IDVDRenderPanel::viewWillBeSwappedIn()
{
    m_pages->setCurrentIndex(IdlePage);
    m_progress_bar->setValue(0);
    // Replaces whatever was typed, so a project name does not survive a switch to another tab and
    // back.
    setProjectName(defaultFilename());
}

QString IDVDRenderPanel::proposedMovieName() const
{
    return projectName();
}

std::optional<QString> IDVDRenderPanel::movieExtension() const
{
    return DvdMovieExtension;
}

void IDVDRenderPanel::cancel()
{
    // The base stops its own work and closes the save dialog first; a hand-off controller exists
    // only once a render has succeeded.
    MovieFileRenderPanel::cancel();
    if (m_hand_off)
        m_hand_off->cancel();
}

void IDVDRenderPanel::movieFileChosen(const QString& path)
{
    // No file was chosen: 0 tells the render dialog to give the user the controls back.
    if (path.isEmpty()) {
        emit continueRender(0);
        return;
    }
    setDefaultDirectory(QFileInfo(path).absolutePath());
    // Keep the path that is really written, not the one chosen: the project path, the hand-off and
    // the failure texts all build on it.
    m_movie_path = RenderController::outputPathFor(path, DvdMovieExtension);
    m_pages->setCurrentIndex(RenderingPage);
    m_progress_bar->setValue(0);
    startRenderController(new RenderController(movieFormat(), m_movie_path, motionBlur()));
    // Derived from the written movie path, so the project lands beside the movie. The name is
    // picked now and used only after the render.
    m_project_path = freeProjectPath(m_movie_path);
    // 1 tells the render dialog that a render is running, which makes its Cancel button reach
    // cancel above.
    emit continueRender(1);
}

void IDVDRenderPanel::setRenderingProgress(float progress_value)
{
    // The conversion truncates, and the clamp keeps values slightly outside 0 to 1 within the bar:
    // 0.5 gives half of ProgressSteps, 1.2 gives ProgressSteps.
    m_progress_bar->setValue(std::clamp(int(progress_value * float(ProgressSteps)), 0, ProgressSteps));
}

void IDVDRenderPanel::renderControllerFinished(bool success, QString error_string, QString exception_string)
{
    // A failed or cancelled render makes no hand-off; the base reports it with the strings
    // unchanged.
    if (!success) {
        m_pages->setCurrentIndex(IdlePage);
        BaseRenderPanel::renderControllerFinished(success, error_string, exception_string);
        return;
    }
    // Success is not reported yet. The render dialog still counts as rendering until finishUpload
    // emits renderPanelFinished.
    finishRenderController();
    // Assigning also destroys the controller of an earlier hand-off.
    m_hand_off =
        std::make_unique<IDVDUploadController>(projectName(), m_project_path, m_movie_path, shouldCreateNewProject(),
                                               aspectRatio(), videoFormat(), m_make_scripting, m_sleeper);
    // Connected before start, so that no signal sent from within start is missed.
    connect(m_hand_off.get(), &IDVDUploadController::beginUpload, this, &IDVDRenderPanel::beginUpload);
    connect(m_hand_off.get(), &IDVDUploadController::finishUpload, this, &IDVDRenderPanel::finishUpload);
    m_hand_off->start();
}

void IDVDRenderPanel::beginUpload()
{
    m_pages->setCurrentIndex(SendingPage);
}

QString IDVDRenderPanel::handOffFailure() const
{
    const QString movie = QDir::toNativeSeparators(m_movie_path);
    // Without a controller the outcome is treated as NotAvailable, which the default branch words.
    switch (m_hand_off ? m_hand_off->outcome() : SendMovieToIDVDThread::NotAvailable) {
    case SendMovieToIDVDThread::NotReady:
        return tr("The movie was saved as \"%1\", but the DVD authoring program did not become ready.").arg(movie);
    case SendMovieToIDVDThread::Refused:
        return tr("The movie was saved as \"%1\", but the DVD authoring program did not accept it.").arg(movie);
    default:
        return tr("The movie was saved as \"%1\", but no DVD authoring program is available to add it to a "
                  "DVD project.")
            .arg(movie);
    }
}

void IDVDRenderPanel::finishUpload(int status)
{
    m_pages->setCurrentIndex(IdlePage);
    // Three endings: handed off is a success, not handed off is a failure with a text that names
    // the saved movie, and any other status is a failure with empty strings. The post action
    // carries the movie path in each.
    if (status == IDVDUploadController::HandedOffStatus)
        emit renderPanelFinished(true, QString(), QString(), renderPostAction());
    else if (status == IDVDUploadController::NotHandedOffStatus)
        emit renderPanelFinished(false, handOffFailure(), QString(), renderPostAction());
    else
        emit renderPanelFinished(false, QString(), QString(), renderPostAction());
}

RenderPostAction IDVDRenderPanel::renderPostAction() const
{
    return RenderPostAction(m_movie_path, RenderPostAction::DoNothing);
}

} // namespace Orbel::Rendering
