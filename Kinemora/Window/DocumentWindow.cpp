/*
 * Builds the widgets of a document window when it is constructed, finishes the setup on the first
 * show, and keeps the view buttons and action states in step afterwards. The constructor makes the
 * document and the selection first, because the docks built next are given the selection.
 * Playback, the selection handler and the first view wait for windowDidLoad, which showEvent runs
 * once. Later changes ask for an enabling pass through a zero-length timer, so that a burst of
 * requests ends in a single pass. The destructor stops the timers and cuts the connections while
 * the members they use still exist.
 */
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/TitleInspectorManager.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Preview/MediaPlayerControllerView.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/Ruler/TrackRulerView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Window/GalleristTabWidget.h"
#include "Kinemora/Window/SoundRecorderManager.h"
#include "Kinemora/Window/TimelineDockWidgetContents.h"
#include "Kinemora/Window/WindowMinimumSizes.h"

#include "MotionFramework/Playback/Player.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "Platform/MediaBrowser/Music/MusicBrowserView.h"
#include "Platform/MediaBrowser/Photos/PhotoBrowserView.h"

#include <QAction>
#include <QBoxLayout>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace {

// The first rule finds the tab widget by its object name, media-browser, which
// buildMediaBrowserDock sets. If the two names differ, the tabs lose their left alignment without
// any message.
const char* const MediaBrowserStyleSheet =
    "* QTabWidget#media-browser::tab-bar { alignment: left; }"
    "* QTabBar::tab {"
    "     background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #fafafa, stop: 0.4 #f4f4f4, stop: 0.5 "
    "#e7e7e7, stop: 1.0 #fafafa);"
    "     font-size: 11px;"
    "     border-right: 1px solid darkgray;"
    "     padding: 2px 12px 2px 12px; }"
    "* QTabBar::tab:selected {"
    "     background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD, stop: 0.5 "
    "#D8D8D8, stop: 1.0 #D3D3D3);"
    "     }"
    "* QTabBar::tab:!selected {"
    "     background: #E8E8E8;"
    "     }"
    "QTabWidget::pane {"
    "    border-top: 0px solid darkgray;"
    "}";

const char* const ToolBarStyleSheet = "* QToolBar { padding-top: 0px; padding-bottom: 2px; }"
                                      "* QToolButton { padding-top: 2px; padding-bottom: 0px; }";

// The tool bar from left to right; a null entry stands for a separator. The names are looked up in
// the action manager by buildToolBar, which leaves out a name that yields no action.
const char* const ToolBarActions[] = {
    "singleKeyFrameView", "multipleKeyFrameView", nullptr,     "play", "playFullScreen",
    "addTitle",           "documentInfo",         "makeMovie", "help"};

// The layout is constructed on the owner, so it is installed there at once and deleted with it.
// The margin applies to all four sides; the default of 0 lets the content reach the edges.
QVBoxLayout* boxWithoutMargins(QWidget* owner, int margin = 0)
{
    auto* box = new QVBoxLayout(owner);
    box->setSpacing(0);
    box->setContentsMargins(margin, margin, margin, margin);
    return box;
}

// The area available to windows, without panels or task bars. With no primary screen it falls back
// to 1920 by 1080, so the minimum sizes worked out from it still have a usable input.
QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1920, 1080);
}

} // namespace

DocumentWindow::DocumentWindow(const std::shared_ptr<DocumentModel>& model, QWidget* parent)
    : BaseDocumentWindow(tr("Kinemora Document"), QStringLiteral("knm53"), QStringLiteral("kinemora"), parent)
{
    const std::shared_ptr<DocumentModel> document = model ? model : std::make_shared<DocumentModel>(this);
    // Must exist before the build calls below: buildTimelineDock hands this pointer to the track
    // ruler, which would otherwise receive null.
    m_selection = std::make_shared<Selection>(document);
    setBaseDocumentModel(document);
    attachActionManager(nullptr);

    m_enabling_timer = new QTimer(this);
    // Single shot with an interval of 0: the pass runs when control is back in the event loop,
    // after the code that asked for it has finished.
    m_enabling_timer->setSingleShot(true);
    m_enabling_timer->setInterval(0);
    connect(m_enabling_timer, &QTimer::timeout, this, &DocumentWindow::runEnablingPass);

    const QSize screen = primaryScreenSize();
    buildCentralArea(screen);
    buildTimelineDock();
    buildInspectorDock();
    buildMediaBrowserDock(screen);
    buildKeyFrameDock();
    buildToolBar();
    // Comes after the docks and the tool bar have been built, since their arrangement is part of
    // what is restored.
    restorePlacement();

    m_periodic_timer = new QTimer(this);
    connect(m_periodic_timer, &QTimer::timeout, this, &DocumentWindow::periodic);
    // Ticks five times a second from construction on, not from the first show, so periodic must
    // allow for a player that has not been made yet.
    m_periodic_timer->start(200);
    cleanDocument();
}

DocumentWindow::~DocumentWindow()
{
    // Both timers call back into this window, so they stop before anything they rely on is taken
    // down.
    m_periodic_timer->stop();
    m_enabling_timer->stop();
    TitleInspectorManager::instance()->deactiveTitleInspector(m_title_inspector);
    SoundRecorderManager::instance()->deactivateDocumentWindow(this);
    // The selection is emptied before its connection is cut further down, so a change announced
    // here still reaches selectionChanged; the widgets are all alive at this point.
    m_selection->removeAllSelections();
    disconnect(m_timeline_zoom_slider, &QSlider::valueChanged, this, &DocumentWindow::timelineSliderValueChanged);
    // In a window that was never shown this connection was never made; disconnecting an empty one
    // does nothing.
    m_selection_connection.disconnect();
    disconnectPlayback();
}

std::shared_ptr<DocumentModel> DocumentWindow::documentModel() const
{
    return std::dynamic_pointer_cast<DocumentModel>(baseDocumentModel());
}

ActionManager* DocumentWindow::actionManager() const
{
    return qobject_cast<ActionManager*>(BaseDocumentWindow::actionManager());
}

void DocumentWindow::buildCentralArea(const QSize& screen)
{
    auto* central = new QWidget;
    QVBoxLayout* box = boxWithoutMargins(central);

    m_view_stack = new QStackedWidget;
    m_view_stack->setContentsMargins(0, 0, 0, 0);
    m_view_stack->setMinimumSize(centralViewMinimumSize(screen));
    m_transport_bar = new MediaPlayerControllerView(this);
    m_transport_bar->setFixedHeight(20);

    m_editor_stack = new QStackedWidget;
    m_editor_stack->setContentsMargins(0, 0, 0, 0);
    m_preview = new PreviewView(this, Orbel::Graphics::Color(0.9f, 0.9f, 0.9f, 1));
    QWidget* photoWide = nullptr;
    QWidget* blankWide = nullptr;
    QWidget* photoFocused = nullptr;
    QWidget* blankFocused = nullptr;
    // Fills in the four pointers by reference. The same widgets become pages of the editor stack
    // and values of the editor maps, and selectedViewTabIdentifier depends on that when it
    // compares pointers.
    buildEditors(photoWide, blankWide, photoFocused, blankFocused);
    // Page 0 is an empty page. The stack makes its first page current, so until an editor is
    // chosen no editor is current and selectedViewTabIdentifier returns an empty string.
    m_editor_stack->addWidget(new QWidget);
    m_editor_stack->addWidget(photoWide);
    m_editor_stack->addWidget(blankWide);
    m_editor_stack->addWidget(photoFocused);
    m_editor_stack->addWidget(blankFocused);
    // In the outer stack the preview is page 0 and the whole editor stack is page 1, which is a
    // different numbering from that of the view tabs.
    m_view_stack->addWidget(m_preview);
    m_view_stack->addWidget(m_editor_stack);
    box->addWidget(m_view_stack);
    box->addWidget(m_transport_bar);
    setCentralWidget(central);

    // The keys are what selectedViewTabIdentifier returns. QMap iterates in key order, so the
    // blank editor comes before the photo editor in both maps, whatever the order of insertion.
    m_wide_editors.insert(QStringLiteral("ImageSetEntry_wide"), photoWide);
    m_wide_editors.insert(QStringLiteral("BlankImageSource_wide"), blankWide);
    m_focused_editors.insert(QStringLiteral("ImageSetEntry_focused"), photoFocused);
    m_focused_editors.insert(QStringLiteral("BlankImageSource_focused"), blankFocused);
}

void DocumentWindow::buildTimelineDock()
{
    m_timeline_scroll_area = new QScrollArea;
    m_timeline_scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_timeline_scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_timeline_scroll_area->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_timeline_scroll_area->setMinimumSize(640, 128);
    // The timeline sizes itself from its scale; the scroll area never resizes it.
    m_timeline_scroll_area->setWidgetResizable(false);
    m_timeline = new TimelineView(this);
    m_timeline->setFocusPolicy(Qt::ClickFocus);
    m_timeline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_timeline_scroll_area->setWidget(m_timeline);

    auto* contents = new TimelineDockWidgetContents(m_timeline_scroll_area, m_timeline);
    QVBoxLayout* box = boxWithoutMargins(contents);
    // The ruler is made for the timeline created above, so this call cannot move ahead of it.
    m_timeline_ruler = makeTimelineRuler();
    m_timeline_ruler->setFixedHeight(17);
    m_timeline_ruler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->addWidget(m_timeline_ruler);

    auto* row = new QWidget;
    auto* rowBox = new QHBoxLayout(row);
    rowBox->setSpacing(0);
    rowBox->setContentsMargins(0, 0, 0, 0);
    auto* trackRuler = new TrackRulerView(m_timeline);
    // Set through the concrete type, because the member that keeps the ruler is a plain QWidget
    // pointer.
    trackRuler->setSelection(m_selection);
    trackRuler->setFocusPolicy(Qt::ClickFocus);
    m_track_ruler = trackRuler;
    m_track_ruler->setFixedWidth(16);
    m_track_ruler->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    rowBox->addWidget(m_track_ruler);
    rowBox->addWidget(m_timeline_scroll_area);
    box->addWidget(row);

    auto* bottomBar = new QWidget;
    bottomBar->setFixedHeight(24);
    auto* barBox = new QHBoxLayout(bottomBar);
    barBox->setContentsMargins(12, 0, 12, 0);
    barBox->setSpacing(8);
    m_timeline_zoom_slider = new QSlider(Qt::Horizontal);
    m_timeline_zoom_slider->setRange(0, 1000);
    m_timeline_zoom_slider->setFixedWidth(200);
    m_total_duration_label = new QLabel(QStringLiteral("00:49:02.50"));
    m_total_duration_label->setFixedWidth(100);
    barBox->addWidget(new QLabel(tr("Timeline Zoom:")));
    barBox->addWidget(m_timeline_zoom_slider);
    barBox->addStretch();
    barBox->addWidget(new QLabel(tr("Total Duration:")));
    barBox->addWidget(m_total_duration_label);
    box->addWidget(bottomBar);
    connect(m_timeline_zoom_slider, &QSlider::valueChanged, this, &DocumentWindow::timelineSliderValueChanged);

    auto* dock = new QDockWidget(tr("Timeline"), this);
    // QMainWindow identifies docks by object name when it saves and restores its state, so each
    // dock here needs a unique name that stays the same between runs. The translated title would
    // not do.
    dock->setObjectName(QLatin1String(PreferenceKeys::TimelineDockName));
    dock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    dock->setWidget(contents);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
}

void DocumentWindow::buildInspectorDock()
{
    m_inspector_view = new InspectorView(this);
    m_inspector_view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    m_inspector_view->setMinimumSize(245, 370);
    addInspectors();
    auto* contents = new QWidget;
    boxWithoutMargins(contents)->addWidget(m_inspector_view);

    auto* dock = new QDockWidget(tr("Inspector"), this);
    dock->setObjectName(QLatin1String(PreferenceKeys::InspectorDockName));
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock->setWidget(contents);
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

void DocumentWindow::buildMediaBrowserDock(const QSize& screen)
{
    const QSize minimum = mediaBrowserMinimumSize(screen);
    auto* photos = new Kinemora::Platform::PhotoBrowserView(Qt::Vertical);
    auto* music = new Kinemora::Platform::MusicBrowserView;
    // The two browsers have different types, so both are cast to QWidget to give the list one
    // element type.
    for (QWidget* browser : {static_cast<QWidget*>(photos), static_cast<QWidget*>(music)}) {
        browser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        browser->setMinimumSize(minimum);
    }
    m_media_browser = new GalleristTabWidget;
    m_media_browser->setObjectName(QStringLiteral("media-browser"));
    m_media_browser->setMinimumSize(minimum);
    m_media_browser->setContentsMargins(0, 0, 0, 0);
    m_media_browser->addTab(photos, tr("Photos"));
    m_media_browser->addTab(music, tr("Music"));
    m_media_browser->tabBar()->setDrawBase(false);
    m_media_browser->setStyleSheet(QLatin1String(MediaBrowserStyleSheet));

    auto* contents = new QWidget;
    boxWithoutMargins(contents, 3)->addWidget(m_media_browser);
    auto* dock = new QDockWidget(tr("Media Browser"), this);
    dock->setObjectName(QLatin1String(PreferenceKeys::MediaBrowserDockName));
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock->setWidget(contents);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
}

void DocumentWindow::buildKeyFrameDock()
{
    m_key_frame_view = new KeyFrameView(this);
    m_key_frame_view->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_key_frame_view->setMinimumSize(640, 85);
    auto* contents = new QWidget;
    boxWithoutMargins(contents)->addWidget(m_key_frame_view);

    auto* dock = new QDockWidget(tr("Key Frames"), this);
    dock->setObjectName(QLatin1String(PreferenceKeys::KeyFramesDockName));
    dock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    dock->setWidget(contents);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // Hidden as the starting state. The constructor restores the placement only after this, so
    // hiding the dock does not override what is restored.
    dock->hide();
    m_key_frame_dock = dock;
}

// A toggle on the dock's actual visibility rather than on a stored flag, so it stays right when
// the user has closed the dock with its own button. The enabling pass then brings the actions up
// to date.
void DocumentWindow::showKeyFrames()
{
    m_key_frame_dock->setVisible(!m_key_frame_dock->isVisible());
    scheduleEnablingPass();
}

void DocumentWindow::buildToolBar()
{
    m_tool_bar = new QToolBar(this);
    m_tool_bar->setObjectName(QLatin1String(PreferenceKeys::ToolBarName));
    addToolBar(Qt::TopToolBarArea, m_tool_bar);
    m_tool_bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_tool_bar->setStyleSheet(QLatin1String(ToolBarStyleSheet));
    ActionManager* manager = actionManager();
    // Without an action manager the loop adds only the separator, and the window still opens with
    // an otherwise empty tool bar.
    for (const char* name : ToolBarActions) {
        if (!name)
            m_tool_bar->addSeparator();
        else if (QAction* entry = manager ? manager->action(QLatin1String(name)) : nullptr)
            m_tool_bar->addAction(entry);
    }
}

void DocumentWindow::showEvent(QShowEvent* event)
{
    // Runs before the base handles the event, so the player and the first view are in place by
    // then. Show events come again whenever the window is hidden and shown, and the flag in
    // windowDidLoad turns those calls into no-ops.
    windowDidLoad();
    BaseDocumentWindow::showEvent(event);
}

void DocumentWindow::windowDidLoad()
{
    if (m_loaded)
        return;
    // Set before the work starts, so that a show event arriving during the setup does not start it
    // a second time.
    m_loaded = true;
    // Read before the first view change, which stores the view it shows.
    const bool multiView = QSettings().value(QLatin1String(PreferenceKeys::MultiView), false).toBool();
    // Creates the player that is used a few lines below, so it has to precede the view changes and
    // the preview update.
    setUpPlayback();
    m_selection_connection = m_selection->changedSignal.connect([this] { selectionChanged(); });
    // The wide editors connect to the selection again, after the window.
    giveSelectionToWideEditors();
    m_player->stopPlayingOnlyPaused(false);
    setViewTab(2);
    updatePreview();
    // The window's handler and the wide editors are connected by now, so a change made while
    // validating reaches them.
    m_selection->validate();
    // Only the multiple and the single view are remembered, never the preview. With a stored true,
    // passing through tab 2 above stores false; the value read beforehand still leads to tab 1
    // here, where a fresh read would give tab 0.
    setViewTab(multiView ? 1 : 0);
    updateButtons();
    documentModelChanged();
    setFocus(Qt::OtherFocusReason);
    // The check waits 200 ms so that the window can appear first. With this window as the context
    // object, the call is dropped if the window is destroyed in the meantime.
    QTimer::singleShot(200, this, &DocumentWindow::autoCheckMedia);
}

bool DocumentWindow::event(QEvent* event)
{
    // Activation may change which window receives commands, so the action states are worked out
    // again, and the two shared managers are told that this window's title pane and recorder
    // target now count. The destructor makes the opposite calls. The event goes on to the base in
    // every case.
    if (event->type() == QEvent::WindowActivate) {
        scheduleEnablingPass();
        TitleInspectorManager::instance()->activateTitleInspector(m_title_inspector);
        SoundRecorderManager::instance()->activateDocumentWindow(this);
    }
    return BaseDocumentWindow::event(event);
}

QString DocumentWindow::selectedViewTabIdentifier() const
{
    QWidget* current = m_editor_stack->currentWidget();
    // Iterates over pointers to the maps, so neither map is copied; the order of the list puts the
    // focused editors first.
    for (auto editors : {&m_focused_editors, &m_wide_editors})
        for (auto entry = editors->cbegin(); entry != editors->cend(); ++entry)
            if (entry.value() == current)
                return entry.key();
    return QString();
}

void DocumentWindow::updateButtons()
{
    // Without a manager only the buttons are skipped; the preference below is still written.
    if (ActionManager* manager = actionManager()) {
        manager->setActionEnabled(QStringLiteral("multipleKeyFrameView"), true);
        manager->setActionEnabled(QStringLiteral("singleKeyFrameView"), true);
        if (QAction* multiple = manager->action(QStringLiteral("multipleKeyFrameView")))
            multiple->setChecked(m_view_tab == 1);
        if (QAction* single = manager->action(QStringLiteral("singleKeyFrameView")))
            single->setChecked(m_view_tab != 1);
    }
    // Tab 1 stores true, tabs 0 and 2 store false. Every call writes, so anyone who needs the
    // earlier value must read it before calling.
    QSettings().setValue(QLatin1String(PreferenceKeys::MultiView), m_view_tab == 1);
}

void DocumentWindow::scheduleEnablingPass()
{
    // Starting a timer that is already running restarts it, so three requests within one turn of
    // the event loop give one pass.
    m_enabling_timer->start();
}

void DocumentWindow::runEnablingPass()
{
    BaseApplication* application = baseApplication();
    // Asks the base version on purpose: the override returns null for a manager of another kind,
    // while this pass needs only the base interface.
    BaseActionManager* manager = BaseDocumentWindow::actionManager();
    // The actions belong to the application, not to this window. A pass run by a window that does
    // not receive commands would overwrite the states set for the one that does. A skipped pass is
    // not repeated; the next activation schedules a new one.
    if (!application || !manager || application->commandBaseDocumentWindow() != this)
        return;
    // Starts from everything disabled, so adjustActions has only to enable what applies now, and
    // nothing stays enabled from an earlier state.
    manager->disableAllActions();
    adjustActions(manager);
}
