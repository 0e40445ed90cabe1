/*
 * Lets the user pick a movie format, a preset, a size and a finishing action, and starts the
 * render once a file is chosen. The selected MovieFormatController holds the real state and the
 * widgets mirror it: an edit goes to the controller or its current format, and
 * movieSettingsChanged then reads everything back into the widgets. The popup's index is also the
 * index into m_controllers, which links the two. buildMovieFormats must supply the controllers
 * first, and the popups react to the user only between viewWillBeSwappedIn and
 * viewWillBeSwappedOut.
 */
#include "VireziViruveZurozavoz/RenderDialog/StandardRenderPanel.h"

#include <boost/any.hpp>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"

namespace Orbel::Rendering {

using Foundation::String;

namespace {

// The side the width and height fields accept.
const int SmallestSide = 16;
const int LargestSide = 4096;
const int ProgressSteps = 1000;

// Hands the new layout back through `layout`, so the constructor can use one `row` variable for
// row after row. Each call points it at the new row, and widgets meant for the earlier one must
// have been added by then.
QWidget* rowWidget(QHBoxLayout*& layout, int spacing)
{
    auto* widget = new QWidget;
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(spacing);
    return widget;
}

QLabel* namedLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName("label");
    return label;
}

// A whole number stored as any integer or real type.
bool storedNumber(const boost::any& value, int& number)
{
    const std::type_info& type = value.type();
    if (type == typeid(char) || type == typeid(int) || type == typeid(unsigned int) || type == typeid(long)
        || type == typeid(unsigned long)) {
        number = Foundation::loose_int_cast<int>(value);
        return true;
    }
    if (type == typeid(float) || type == typeid(double)) {
        const double real = Foundation::loose_real_cast<double>(value);
        // Written as a negated range test so that NaN, which fails every comparison, is refused
        // too. The bound keeps the value within what an int holds, as converting a larger real
        // number is undefined.
        if (!(real >= -1e9 && real <= 1e9))
            return false;
        // The fraction is dropped, so 1.9 becomes 1.
        number = int(real);
        return true;
    }
    return false;
}

String standardSettingsKey(const char* pattern, const QString& argument)
{
    return Foundation::makeString(QString(pattern).arg(argument));
}

// A typed side: a whole number brought into the accepted range; nothing for other text.
bool typedSide(const QString& text, int& side)
{
    bool ok = false;
    // toInt also fails for empty text, for "12.5" and for a number too large for an int. A number
    // that parses is clamped: " 8 " gives 16 and 5000 gives 4096.
    const int typed = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    side = std::clamp(typed, SmallestSide, LargestSide);
    return true;
}

} // namespace

// Builds the widgets only; both popups of formats and presets stay empty until buildMovieFormats
// runs, and their change signals are not connected here but in viewWillBeSwappedIn.
StandardRenderPanel::StandardRenderPanel(const MotionFramework::AspectRatio& aspectRatio,
                                         const geometry::Size& movieSize, const QString& identifier,
                                         const QString& displayTitle)
    : MovieFileRenderPanel(aspectRatio, movieSize)
    , m_identifier(identifier)
    , m_display_title(displayTitle)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);

    QHBoxLayout* row = nullptr;
    QWidget* formatRow = rowWidget(row, 0);
    m_format_popup = new QComboBox;
    row->addWidget(namedLabel(tr("Movie Format")));
    row->addWidget(m_format_popup);
    layout->addWidget(formatRow);

    QWidget* settingsRow = rowWidget(row, 0);
    m_settings_popup = new QComboBox;
    row->addWidget(namedLabel(tr("Movie Settings")));
    row->addWidget(m_settings_popup);
    layout->addWidget(settingsRow);

    auto* sizeGrid = new QWidget;
    auto* grid = new QGridLayout(sizeGrid);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setSpacing(0);
    // The field is passed by reference, so each call also sets the member that the slots use
    // later. Its object name is what the style sheet below selects to fix the width.
    const auto sizePair = [](const QString& text, QLineEdit*& field) {
        auto* pair = new QWidget;
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 16, 0);
        pairLayout->setSpacing(8);
        field = new QLineEdit;
        field->setObjectName("field");
        pairLayout->addWidget(namedLabel(text));
        pairLayout->addWidget(field);
        return pair;
    };
    // The two sizes side by side at the left, the button at the right.
    grid->addWidget(sizePair(tr("Width"), m_width_field), 0, 0, Qt::AlignLeft);
    grid->addWidget(sizePair(tr("Height"), m_height_field), 0, 1, Qt::AlignLeft);
    m_options_button = new QPushButton(tr("Options..."));
    grid->addWidget(m_options_button, 0, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    layout->addWidget(sizeGrid);

    m_summary = new QTextEdit;
    m_summary->setReadOnly(true);
    m_summary->setTextInteractionFlags(Qt::NoTextInteraction);
    m_summary->setFrameStyle(QFrame::NoFrame);
    m_summary->setBackgroundRole(QPalette::NoRole);
    m_summary->setObjectName("summary");
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_summary, 0, Qt::AlignHCenter);

    layout->addStretch();
    QWidget* blurRow = rowWidget(row, 8);
    m_motion_blur_box = new QCheckBox(tr("Motion Blur Enabled"));
    row->addWidget(m_motion_blur_box);
    layout->addWidget(blurRow);

    QWidget* finishedRow = rowWidget(row, 8);
    m_when_finished_popup = new QComboBox;
    // The order is part of the data: renderPostAction casts the index to a RenderPostAction kind
    // (0 DoNothing, 1 ShowMovieFile, 2 OpenMovieFile), and the settings store the same index.
    // Moving an item would change the meaning of stored choices.
    m_when_finished_popup->addItems({tr("Do Nothing"), tr("Show Movie File"), tr("Open Movie File")});
    m_progress_bar = new QProgressBar;
    m_progress_bar->setRange(0, ProgressSteps);
    m_progress_bar->hide();
    row->addWidget(new QLabel(tr("When Finished")));
    row->addWidget(m_when_finished_popup);
    row->addWidget(m_progress_bar, 1);
    row->addStretch();
    layout->addWidget(finishedRow);

    setStyleSheet("* QLineEdit#field { min-width: 50px; max-width: 50px; }"
                  "* QTextEdit#summary { min-width: 300px; max-width: 300px; min-height: 54px; max-height: 54px; "
                  "background-color: transparent; }");

    // editingFinished comes on Return or when the field loses focus, not on each keystroke, so a
    // half-typed "19" is not clamped or applied on the way to "1920". Setting the text from code
    // does not emit it, so the refresh in movieSettingsChanged does not call these slots again.
    connect(m_width_field, &QLineEdit::editingFinished, this, &StandardRenderPanel::widthFieldChanged);
    connect(m_height_field, &QLineEdit::editingFinished, this, &StandardRenderPanel::heightFieldChanged);
    connect(m_options_button, &QPushButton::clicked, this, &StandardRenderPanel::optionsClicked);

    // These are the defaults; loadFromRenderSettings replaces them where a usable value is stored.
    setMotionBlur(false);
    m_when_finished_popup->setCurrentIndex(RenderPostAction::OpenMovieFile);
}

// Items are added in the order of the controllers, which selectedMovieFormatController relies on.
// The signals are blocked because adding the first item to an empty popup selects it. The size
// fields, the summary and the subscription therefore still wait for movieFormatItemChanged.
void StandardRenderPanel::buildMovieFormats(const std::vector<std::shared_ptr<MovieFormatController>>& controllers)
{
    m_controllers = controllers;
    const QSignalBlocker blocker(m_format_popup);
    m_format_popup->clear();
    for (const auto& controller : m_controllers)
        m_format_popup->addItem(Foundation::getQString(controller->name()));
    buildMovieSettings();
}

void StandardRenderPanel::buildMovieSettings()
{
    // Clearing the popup moves its index to -1 and the first new item moves it to 0. Unblocked,
    // movieSettingsItemChanged would pass these on and overwrite the preset selected in the
    // controller.
    const QSignalBlocker blocker(m_settings_popup);
    m_settings_popup->clear();
    if (const auto controller = selectedMovieFormatController())
        m_settings_popup->addItems(controller->movieFormatPresetLabels());
}

std::shared_ptr<MovieFormatController> StandardRenderPanel::selectedMovieFormatController() const
{
    // An empty popup has the index -1, so before buildMovieFormats the result is null and callers
    // have to test for it.
    const int index = m_format_popup->currentIndex();
    if (index < 0 || std::size_t(index) >= m_controllers.size())
        return nullptr;
    return m_controllers[std::size_t(index)];
}

void StandardRenderPanel::enableUserInterface()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_format_popup, m_settings_popup, m_width_field, m_height_field,
                                         m_options_button, m_motion_blur_box, m_when_finished_popup})
        control->setEnabled(true);
}

// Takes the same seven controls as enableUserInterface. One listed only here would stay disabled
// after the render.
void StandardRenderPanel::disableUserInterface()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_format_popup, m_settings_popup, m_width_field, m_height_field,
                                         m_options_button, m_motion_blur_box, m_when_finished_popup})
        control->setEnabled(false);
}

void StandardRenderPanel::setMotionBlur(bool enabled)
{
    m_motion_blur_box->setChecked(enabled);
}

bool StandardRenderPanel::motionBlur() const
{
    return m_motion_blur_box->isChecked();
}

void StandardRenderPanel::setRenderingProgress(float progress_value)
{
    m_progress_bar->setValue(std::clamp(int(progress_value * float(ProgressSteps)), 0, ProgressSteps));
}

RenderPostAction StandardRenderPanel::renderPostAction() const
{
    // The path is the one movieFileChosen stored, so it names the current movie only after a file
    // has been chosen.
    return RenderPostAction(m_chosen_file, unsigned(m_when_finished_popup->currentIndex()));
}

void StandardRenderPanel::viewWillBeSwappedIn()
{
    m_progress_bar->hide();
    m_progress_bar->setValue(0);
    // UniqueConnection keeps a second call without a swap out in between from connecting twice,
    // which would run the slot twice for each change.
    connect(m_format_popup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StandardRenderPanel::movieFormatItemChanged, Qt::UniqueConnection);
    connect(m_settings_popup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StandardRenderPanel::movieSettingsItemChanged, Qt::UniqueConnection);
    // The signal comes only when the index changes, so the slot is called directly to fill the
    // panel for the format already selected.
    movieFormatItemChanged(m_format_popup->currentIndex());
}

void StandardRenderPanel::viewWillBeSwappedOut()
{
    // Removes the connections from the popups to this panel only. The controller's subscription is
    // not dropped here; movieFormatItemChanged replaces it.
    disconnect(m_format_popup, nullptr, this, nullptr);
    disconnect(m_settings_popup, nullptr, this, nullptr);
}

void StandardRenderPanel::movieFormatItemChanged(int)
{
    const auto controller = selectedMovieFormatController();
    // The old controller is let go before anything else, otherwise its later changes would still
    // refresh a panel that shows another format. This also holds when no controller is selected
    // and the method returns early.
    m_subscription.disconnect();
    if (!controller)
        return;
    m_subscription = controller->changed.connect([this] { movieSettingsChanged(); });
    m_options_button->setEnabled(controller->hasMostRecentSettings());
    // Refilling the popup leaves the controller's selection as it is.
    buildMovieSettings();
    // The refilled popup stands at its first item; this call sets it to the controller's own
    // preset and updates the size and the summary.
    movieSettingsChanged();
}

void StandardRenderPanel::movieSettingsItemChanged(int index)
{
    if (const auto controller = selectedMovieFormatController())
        controller->setSelectedPresetIndex(index);
    movieSettingsChanged();
}

// The one path from the controller to the widgets, run after each edit and whenever the controller
// reports a change. It needs a selected controller with a current format, and both are checked, so
// callers that may have neither return before calling it.
void StandardRenderPanel::movieSettingsChanged()
{
    const std::shared_ptr<MovieFormatController> selected_movie_format_controller = selectedMovieFormatController();
    // clang-format off
    DoThrowCheck(selected_movie_format_controller != NULL);
    const boost::shared_ptr<MovieFormat> movie_format = selected_movie_format_controller->currentMovieFormat();
    DoThrowCheck(movie_format != NULL);
    // clang-format on
    const geometry::Size size = movie_format->imageSize();
    m_width_field->setText(QString::number(int(size.width)));
    m_height_field->setText(QString::number(int(size.height)));
    m_summary->setPlainText(QStringLiteral("%1\n%2").arg(Foundation::getQString(movie_format->videoBlurb()),
                                                         Foundation::getQString(movie_format->audioBlurb())));
    m_summary->setAlignment(Qt::AlignHCenter);
    {
        // Without the blocker the new index would go back to the controller through
        // movieSettingsItemChanged, which calls this method again.
        const QSignalBlocker blocker(m_settings_popup);
        m_settings_popup->setCurrentIndex(selected_movie_format_controller->selectedPresetIndex());
    }
    // A format of fixed size still shows its width and height, but the user cannot type into them.
    const bool sizeEditable = !movie_format->isFixedSize();
    m_width_field->setEnabled(sizeEditable);
    m_height_field->setEnabled(sizeEditable);
}

void StandardRenderPanel::widthFieldChanged()
{
    const auto controller = selectedMovieFormatController();
    if (!controller || !controller->currentMovieFormat())
        return;
    int width = 0;
    // The format is changed in place, so the new width belongs to the controller's current format
    // and not to a copy held here. Typing "5000" sets 4096.
    if (typedSide(m_width_field->text(), width))
        controller->currentMovieFormat()->setPixelWidth(width);
    // Text that is no number, or a size the format rounds, shows the format's size again.
    movieSettingsChanged();
}

void StandardRenderPanel::heightFieldChanged()
{
    const auto controller = selectedMovieFormatController();
    if (!controller || !controller->currentMovieFormat())
        return;
    int height = 0;
    if (typedSide(m_height_field->text(), height))
        controller->currentMovieFormat()->setPixelHeight(height);
    // The refresh rewrites both fields, so if the format adjusts the width to the new height, that
    // shows as well.
    movieSettingsChanged();
}

void StandardRenderPanel::optionsClicked()
{
    const auto controller = selectedMovieFormatController();
    // The fields are not refreshed here; that is left to the controller's `changed` signal, which
    // movieFormatItemChanged subscribed to.
    if (controller && controller->currentMovieFormat())
        controller->currentMovieFormat()->customizeSettings(window());
}

QString StandardRenderPanel::proposedMovieName() const
{
    return defaultFilename();
}

std::optional<QString> StandardRenderPanel::movieExtension() const
{
    const auto controller = selectedMovieFormatController();
    // No extension is reported while there is no format to ask, which differs from a format whose
    // extension is empty text.
    if (!controller || !controller->currentMovieFormat())
        return std::nullopt;
    return Foundation::getQString(controller->currentMovieFormat()->extension());
}

// Answers with continueRender on both paths: 0 when there is no file or no format, 1 once the
// render controller has been handed over.
void StandardRenderPanel::movieFileChosen(const QString& file)
{
    const auto controller = selectedMovieFormatController();
    if (file.isEmpty() || !controller || !controller->currentMovieFormat()) {
        emit continueRender(0);
        return;
    }
    // The pointer is kept for the rest of the method, so the extension in the path and the format
    // being rendered belong to the same object.
    const boost::shared_ptr<MovieFormat> format = controller->currentMovieFormat();
    setDefaultDirectory(QFileInfo(file).absolutePath());
    // The post action names the file the controller writes.
    m_chosen_file = RenderController::outputPathFor(file, Foundation::getQString(format->extension()));
    // The bar stays visible until viewWillBeSwappedIn hides it and sets it back to 0.
    m_progress_bar->show();
    startRenderController(new RenderController(format, m_chosen_file, motionBlur()));
    emit continueRender(1);
}

void StandardRenderPanel::loadFromRenderSettings(const Foundation::Properties& settings)
{
    const auto blur = settings.find(standardSettingsKey(RenderSettingsKeys::MotionBlurEnabled, m_identifier));
    if (blur != settings.end()) {
        if (const bool* enabled = boost::any_cast<bool>(&blur->second))
            setMotionBlur(*enabled);
    }
    const auto after = settings.find(standardSettingsKey(RenderSettingsKeys::CustomAfterAction, m_identifier));
    int action = 0;
    // The number is tested against the popup before use: with its three items a stored 2 or 2.0
    // selects "Open Movie File", while 3 or -1 leaves the choice as it is.
    if (after != settings.end() && storedNumber(after->second, action) && action >= 0
        && action < m_when_finished_popup->count())
        m_when_finished_popup->setCurrentIndex(action);

    // The default for this aspect ratio holds unless a String is stored under the ratio's own key,
    // so each aspect ratio remembers its format separately.
    QString formatIdentifier = defaultIdentifier(aspectRatio());
    const auto format = settings.find(standardSettingsKey(RenderSettingsKeys::MovieFormatIdentifier,
                                                          QString::fromStdString(aspectRatio().aspectRatioString())));
    if (format != settings.end()) {
        if (const String* stored = boost::any_cast<String>(&format->second))
            formatIdentifier = Foundation::getQString(*stored);
    }
    // The controllers load before the popup moves, because a change of its index can run
    // movieFormatItemChanged at once, and that reads the controller's presets and current format.
    for (const auto& controller : m_controllers)
        controller->loadFromMovieFormatSettings(settings);
    if (formatIdentifier.isEmpty())
        return;
    // An identifier that matches no controller leaves the popup where it is. The loop does not
    // stop at a match, so of two equal prefixes the later one is selected.
    for (std::size_t index = 0; index < m_controllers.size(); ++index) {
        if (Foundation::getQString(m_controllers[index]->settingsPrefix()) == formatIdentifier)
            m_format_popup->setCurrentIndex(int(index));
    }
}

void StandardRenderPanel::saveToRenderSettings(Foundation::Properties& settings)
{
    settings.setPropertyForKey(motionBlur(), standardSettingsKey(RenderSettingsKeys::MotionBlurEnabled, m_identifier));
    // Stored as an int, which storedNumber accepts when the settings are loaded; the motion blur
    // above has to stay a bool, since loading takes no other type for it.
    settings.setPropertyForKey(m_when_finished_popup->currentIndex(),
                               standardSettingsKey(RenderSettingsKeys::CustomAfterAction, m_identifier));
    if (const auto controller = selectedMovieFormatController())
        settings.setPropertyForKey(controller->settingsPrefix(),
                                   standardSettingsKey(RenderSettingsKeys::MovieFormatIdentifier,
                                                       QString::fromStdString(aspectRatio().aspectRatioString())));
    // Every controller saves, not just the selected one, so changes made to a format before
    // switching to another are written too.
    for (const auto& controller : m_controllers)
        controller->saveToMovieFormatSettings(settings);
}

} // namespace Orbel::Rendering
