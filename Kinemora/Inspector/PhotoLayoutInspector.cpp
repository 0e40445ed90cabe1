// The photo-layout pane's layout, the choice of the groups it applies to and its filling from them; the
// edits are in PhotoLayoutInspectorEdits.cpp.
#include "Kinemora/Inspector/PhotoLayoutInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/EffectItemPane.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/LayoutFrameMargins.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "OrbelFoundation/Exception.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

#include <list>
#include <map>
#include <utility>

namespace MF = Orbel::MotionFramework;

namespace {

// Equal minimum and maximum widths fix the size of labels and fields. The rules with a # apply by
// object name, which namedLayoutPaneWidget sets. The smalltext rule changes only the font size, so
// the 96px width of the general label rule still holds for those labels.
const char* const PhotoLayoutPaneStyleSheet =
    "* QLabel { font-size: 11px; min-width: 96px; max-width: 96px; }"
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QCheckBox { font-size: 11px; }"
    "* QComboBox { font-size: 11px; }"
    "* QComboBox QAbstractItemView { background-color: white; }"
    "* QLabel#smalltext { font-size: 11px; }"
    "* QLabel#labelB { font-size: 11px; min-width: 50px; max-width: 50px; }"
    "* QLineEdit#fieldB { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QGroupBox:title { font-size: 14px; subcontrol-origin: padding; padding: 0px; }";

// Parameters described with this kind get the picture editor, through the factory that the
// constructor registers for the background pages.
const wchar_t* const ImagePickParameterKind = L"image pick";

// Returns the widget with its own type, so it can be created, named and stored in one expression.
// The name decides which # rule of the style sheet applies.
template <typename Widget>
Widget* namedLayoutPaneWidget(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Hands the page's column back through the pointer for the caller to fill. The page owns the
// column but has no parent itself until it is added to the tab widget.
QWidget* layoutPanePage(QVBoxLayout** column)
{
    auto* page = new QWidget;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    *column = new QVBoxLayout(page);
    (*column)->setSpacing(0);
    (*column)->setContentsMargins(4, 0, 4, 0);
    return page;
}

// A row of the frame grid: the side's name right-aligned before its field.
QWidget* layoutPaneMarginRow(const QString& side, QLineEdit* field)
{
    auto* row = new QWidget;
    row->setContentsMargins(0, 0, 0, 0);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(2, 2, 2, 2);
    // The leading stretch takes up spare width, which pushes name and field to the right edge and
    // keeps the fields of a grid column in line.
    box->addStretch(0);
    auto* label = namedLayoutPaneWidget(new QLabel(side), "labelB");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->addWidget(label);
    box->addWidget(field);
    return row;
}

// Display name first, String order; equal names keep the manager's order.
struct LessThanLayoutPaneEffectSpecifier {
    bool operator()(const std::pair<Orbel::Foundation::String, Orbel::Foundation::String>& a,
                    const std::pair<Orbel::Foundation::String, Orbel::Foundation::String>& b) const
    {
        // Identifiers are left out of the comparison, so two styles with the same display name
        // count as equal.
        return a.first < b.first;
    }
};

template <typename PlugIns>
void fillLayoutPaneStyleMenu(QComboBox* menu, const PlugIns& plugIns)
{
    // Clearing the menu and adding its first item both change the current index. Unblocked, that
    // would reach a connected style slot as if the user had picked a style.
    const QSignalBlocker blocker(menu);
    menu->clear();
    // It has to be a multiset: a set would drop the second of two styles that share a display
    // name. Equal entries go in behind those already there, which keeps their order.
    std::multiset<std::pair<Orbel::Foundation::String, Orbel::Foundation::String>, LessThanLayoutPaneEffectSpecifier>
        styles;
    for (const auto& plugIn : plugIns)
        styles.emplace(plugIn->displayName(), plugIn->identifier());
    // The identifier goes into the item's user data, where showLayoutPaneStyle looks it up. The
    // visible text need not be unique.
    for (const auto& style : styles)
        menu->addItem(Orbel::Foundation::getQString(style.first), Orbel::Foundation::getQString(style.second));
}

void showLayoutPaneStyle(QComboBox* menu, const std::set<QString>& identifiers)
{
    // Row -1 means no current item. It stands for differing styles, and findData also returns it
    // when the menu has no entry for the identifier, such as a style whose plug-in is not
    // installed.
    setEffectItemMenuRow(menu,
                         identifiers.size() == 1 ? menu->findData(*identifiers.begin(), Qt::UserRole,
                                                                  Qt::MatchExactly | Qt::MatchCaseSensitive)
                                                 : -1);
}

void showLayoutPaneMargin(QLineEdit* field, const std::set<int>& margins)
{
    // Undoes disableAllFields, which leaves the margin fields disabled.
    field->setEnabled(true);
    // The set has already merged equal margins, so a size of 1 means that all groups agree: 40 and
    // 40 show "40", while 40 and 60 show the text for differing values.
    field->setText(margins.size() == 1 ? QLocale::system().toString(*margins.begin()) : nullString());
}

std::list<Orbel::Foundation::Properties> layoutPaneLayoutDescriptions(const QString& identifier)
{
    const auto plugIn =
        MF::LayoutPlugInManager::instance()->layoutPlugInForIdentifier(Orbel::Foundation::makeString(identifier));
    // An identifier without a plug-in gives an empty list, so its page has no parameters to edit.
    return plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>();
}

std::list<Orbel::Foundation::Properties> layoutPaneBackgroundDescriptions(const QString& identifier)
{
    const auto plugIn = MF::BackgroundPlugInManager::instance()->backgroundPlugInForIdentifier(
        Orbel::Foundation::makeString(identifier));
    return plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>();
}

} // namespace

// The page holders are members and so exist before the body runs, which puts their stacks into the
// tabs. The style menus are created empty here; showStyle fills them when a selection is first
// shown.
PhotoLayoutInspector::PhotoLayoutInspector(DocumentWindowServices* window)
    : Inspector(window)
    , m_layout_pages(this, layoutPaneLayoutDescriptions)
    , m_background_pages(this, layoutPaneBackgroundDescriptions,
                         [this](ConfigurableEffectParametersController& controller) {
                             // Only a background keeps pictures of its own.
                             controller.addControllerFactory(ImagePickParameterKind,
                                                             [this](const Orbel::Foundation::Properties& description,
                                                                    ConfigurableEffectParametersController* owner) {
                                                                 return new ImageConfigurableEffectParameterController(
                                                                     this, description, owner);
                                                             });
                         })
{
    QVBoxLayout* pane = paneColumn(this, PhotoLayoutPaneStyleSheet);
    m_tabs = new QTabWidget;
    m_tabs->setContentsMargins(0, 0, 0, 0);
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // buildStylePage stores the new menu in the member whose address it gets, so the menu members
    // are valid only once these calls have run.
    m_tabs->addTab(buildStylePage(tr("Layout Style"), &m_layout_style_menu, m_layout_pages.stack()), tr("Layout"));
    m_tabs->addTab(buildFramePage(), tr("Frame"));
    m_tabs->addTab(buildStylePage(tr("Background Style"), &m_background_style_menu, m_background_pages.stack()),
                   tr("Background"));
    pane->addSpacing(8);
    pane->addWidget(m_tabs);
    pane->addStretch(0);
}

// Serves both the layout and the background tab, which differ only in title, menu and page stack.
// Adding the stack to the column makes the new page its parent.
QWidget* PhotoLayoutInspector::buildStylePage(const QString& title, QComboBox** menu, QStackedWidget* stack)
{
    QVBoxLayout* column = nullptr;
    QWidget* page = layoutPanePage(&column);
    *menu = new QComboBox;
    column->addSpacing(8);
    column->addWidget(new QLabel(title));
    column->addWidget(*menu);
    column->addSpacing(8);
    column->addWidget(stack);
    column->addStretch(0);
    return page;
}

QWidget* PhotoLayoutInspector::buildFramePage()
{
    QVBoxLayout* column = nullptr;
    QWidget* page = layoutPanePage(&column);

    auto* sizeRow = new QWidget;
    auto* sizeBox = new QHBoxLayout(sizeRow);
    sizeBox->addWidget(
        namedLayoutPaneWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Movie Size"))), "smalltext"));
    // Stays empty until enableFields writes the movie size or disableAllFields writes "0x0".
    m_movie_size_label = namedLayoutPaneWidget(new QLabel, "smalltext");
    sizeBox->addWidget(m_movie_size_label);
    sizeBox->addStretch(0);

    m_left_field = namedLayoutPaneWidget(new QLineEdit, "fieldB");
    m_right_field = namedLayoutPaneWidget(new QLineEdit, "fieldB");
    m_top_field = namedLayoutPaneWidget(new QLineEdit, "fieldB");
    m_bottom_field = namedLayoutPaneWidget(new QLineEdit, "fieldB");
    auto* grid = new QWidget;
    grid->setContentsMargins(0, 0, 0, 0);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Left stands above Right in the first column, and Top above Bottom in the second.
    gridLayout->addWidget(layoutPaneMarginRow(tr("Left"), m_left_field), 0, 0);
    gridLayout->addWidget(layoutPaneMarginRow(tr("Right"), m_right_field), 1, 0);
    gridLayout->addWidget(layoutPaneMarginRow(tr("Top"), m_top_field), 0, 1);
    gridLayout->addWidget(layoutPaneMarginRow(tr("Bottom"), m_bottom_field), 1, 1);

    m_full_button = new QPushButton(tr("Full"));
    m_five_percent_button = new QPushButton(QStringLiteral("5%"));
    m_ten_percent_button = new QPushButton(QStringLiteral("10%"));
    auto* buttons = new QWidget;
    QHBoxLayout* buttonBox = paneRow(buttons);
    buttonBox->addStretch(0);
    buttonBox->addWidget(m_full_button);
    buttonBox->addWidget(m_five_percent_button);
    buttonBox->addWidget(m_ten_percent_button);
    buttonBox->addStretch(0);

    column->addSpacing(8);
    column->addWidget(sizeRow);
    column->addWidget(grid);
    column->addSpacing(8);
    column->addWidget(buttons);
    column->addStretch(0);
    return page;
}

QString PhotoLayoutInspector::identifier() const
{
    return QStringLiteral("photo-layout");
}

// Uses the same lookup as inspectSelection, so a selection accepted here also passes the check for
// an empty set there, as long as it has not changed in between.
bool PhotoLayoutInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    return !selectedPhotoLayouts(selection).empty();
}

// Layouts selected directly take precedence. Only when there are none do the selected photo tracks
// contribute all of their layouts. With one layout and a whole photo track selected, the pane
// applies to that one layout. The result is empty when neither is selected, and the selection
// itself must not be null.
PhotoLayoutInspector::PhotoLayoutSet
PhotoLayoutInspector::selectedPhotoLayouts(const std::shared_ptr<Selection>& selection) const
{
    PhotoLayoutSet layouts = selection->selectedPhotoLayouts();
    if (!layouts.empty())
        return layouts;
    for (const auto& track : selection->selectedTracks())
        if (track->isPhotoTrack())
            for (const auto& layout : track->photoTrack()->layouts())
                layouts.insert(layout);
    return layouts;
}

void PhotoLayoutInspector::populateLayoutTypeMenu(QComboBox* menu)
{
    // Lists every layout plug-in the manager returns, whatever is selected. showStyle calls this
    // only while the menu is empty.
    fillLayoutPaneStyleMenu(menu, MF::LayoutPlugInManager::instance()->layoutPlugIns());
}

void PhotoLayoutInspector::populateBackgroundTypeMenu(QComboBox* menu)
{
    fillLayoutPaneStyleMenu(menu, MF::BackgroundPlugInManager::instance()->backgroundPlugIns());
}

void PhotoLayoutInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    // Comes first for two reasons: filling the menus below must not reach the edit slots, and the
    // parameter panels have to be released while they are still the current ones, before showStyle
    // changes pages.
    disconnectAll();
    const Orbel::geometry::Size movie = documentModel()->movieSize();
    const PhotoLayoutSet photo_layouts = selectedPhotoLayouts(selection);
    DoThrowCheck(photo_layouts.size() > 0);

    std::set<QString> layoutIdentifiers;
    std::set<QString> backgroundIdentifiers;
    // Each side collects its distinct margins on its own. Two groups with left margins 40 and 40
    // but top margins 20 and 60 give {40} and {20, 60}, so only the top field shows differing
    // values.
    std::set<int> left, right, top, bottom;
    ConfigurableEffectList layoutEffects;
    ConfigurableEffectList backgroundEffects;
    for (const auto& photo_layout : photo_layouts) {
        DoThrowCheck(photo_layout->layoutEffect() != NULL);
        const auto group = photo_layout->group.lock();
        // The effect lists get one entry per layout, even where styles repeat, because layouts of
        // one style can still differ in their parameters. The identifier sets below merge repeats.
        layoutEffects.push_back(photo_layout->layoutEffect());
        backgroundEffects.push_back(photo_layout->backgroundEffect());
        layoutIdentifiers.insert(Orbel::Foundation::getQString(photo_layout->layoutEffect()->identifier()));
        backgroundIdentifiers.insert(Orbel::Foundation::getQString(photo_layout->backgroundEffect()->identifier()));
        // Margins are worked out from the group's frame and the movie size, which is read once
        // before the loop so that all groups are measured against the same size.
        const LayoutFrameMargins margins = layoutFrameMargins(group->frame(), movie);
        left.insert(margins.left);
        right.insert(margins.right);
        top.insert(margins.top);
        bottom.insert(margins.bottom);
    }

    // Has to precede connectAll, which attaches the slots to whichever parameter panel is current
    // at that moment.
    showStyle(layoutIdentifiers, false);
    showStyle(backgroundIdentifiers, true);
    enableFields(left, right, top, bottom);
    // The menus and margin fields are filled by now, so their changes were not taken for edits.
    // The panels get their values afterwards; the slider editors block their own signals while
    // being filled, so they report nothing.
    connectAll();
    inspectCurrentPanel(m_layout_pages, layoutEffects);
    inspectCurrentPanel(m_background_pages, backgroundEffects);
}

void PhotoLayoutInspector::showStyle(const std::set<QString>& identifiers, bool background)
{
    QComboBox* menu = background ? m_background_style_menu : m_layout_style_menu;
    EffectParameterPages& pages = background ? m_background_pages : m_layout_pages;
    // The menu is filled once and then kept, so plug-ins added later do not appear in it. If there
    // were none, the next selection tries again.
    if (menu->count() == 0) {
        if (background)
            populateBackgroundTypeMenu(menu);
        else
            populateLayoutTypeMenu(menu);
    }
    menu->setEnabled(true);
    showLayoutPaneStyle(menu, identifiers);
    // Differing styles have no common set of parameters, so the empty page is shown in place of a
    // panel that would fit only some of the groups.
    if (identifiers.size() == 1)
        pages.showPanel(*identifiers.begin());
    else
        pages.showEmptyPage();
}

void PhotoLayoutInspector::enableFields(const std::set<int>& left, const std::set<int>& right, const std::set<int>& top,
                                        const std::set<int>& bottom)
{
    const Orbel::geometry::Size movie = documentModel()->movieSize();
    const QLocale locale = QLocale::system();
    // The sizes are cut to whole numbers and written in the system locale, which may group digits:
    // 1920 by 1080 can read "1,920x1,080".
    m_movie_size_label->setText(QStringLiteral("%1x%2")
                                    .arg(locale.toString(static_cast<int>(movie.width)))
                                    .arg(locale.toString(static_cast<int>(movie.height))));
    showLayoutPaneMargin(m_left_field, left);
    showLayoutPaneMargin(m_right_field, right);
    showLayoutPaneMargin(m_top_field, top);
    showLayoutPaneMargin(m_bottom_field, bottom);
}

void PhotoLayoutInspector::disableAllFields()
{
    // Comes before the menus and pages are reset, so that the reset does not reach the edit slots.
    disconnectAll();
    disableEffectItemFields({}, {m_layout_style_menu, m_background_style_menu});
    m_layout_pages.showEmptyPage();
    m_background_pages.showEmptyPage();
    m_movie_size_label->setText(QStringLiteral("0x0"));
    // Only the enabled state changes. The old margins stay visible in the fields until
    // enableFields writes new ones.
    for (QLineEdit* field : {m_left_field, m_right_field, m_top_field, m_bottom_field})
        field->setEnabled(false);
}

// These connections are not unique ones, so disconnectAll has to run before each repeated call.
// Otherwise a single edit would run its slot twice.
void PhotoLayoutInspector::connectAll()
{
    connect(m_layout_style_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PhotoLayoutInspector::layoutStyleChanged);
    // Attaches only the panel now shown. After a change of style the new panel needs connecting in
    // its turn.
    connectCurrentPanel(m_layout_pages, this, &PhotoLayoutInspector::setConfigurableLayoutEffectParameterForKey);
    connect(m_background_style_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PhotoLayoutInspector::backgroundStyleChanged);
    connectCurrentPanel(m_background_pages, this,
                        &PhotoLayoutInspector::setConfigurableBackgroundEffectParameterForKey);
    // editingFinished comes on Return or when the field loses focus, not with each keystroke, and
    // setText does not emit it. A half-typed margin is therefore not applied.
    connect(m_left_field, &QLineEdit::editingFinished, this, &PhotoLayoutInspector::marginLeftFieldEditingFinished);
    connect(m_right_field, &QLineEdit::editingFinished, this, &PhotoLayoutInspector::marginRightFieldEditingFinished);
    connect(m_top_field, &QLineEdit::editingFinished, this, &PhotoLayoutInspector::marginTopFieldEditingFinished);
    connect(m_bottom_field, &QLineEdit::editingFinished, this, &PhotoLayoutInspector::marginBottomFieldEditingFinished);
    connect(m_full_button, &QPushButton::clicked, this, &PhotoLayoutInspector::fullButtonPressed);
    connect(m_five_percent_button, &QPushButton::clicked, this, &PhotoLayoutInspector::fivePercentButtonPressed);
    connect(m_ten_percent_button, &QPushButton::clicked, this, &PhotoLayoutInspector::tenPercentButtonPressed);
}

// Mirrors connectAll, so a signal added there has to be removed here as well. Disconnecting what
// was never connected does nothing, which lets the first inspectSelection start with this call.
void PhotoLayoutInspector::disconnectAll()
{
    disconnect(m_layout_style_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &PhotoLayoutInspector::layoutStyleChanged);
    // Names only the receiver, not a slot, and works on the current panel, so it has to run before
    // another page is shown.
    disconnectCurrentPanel(m_layout_pages, this);
    disconnect(m_background_style_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &PhotoLayoutInspector::backgroundStyleChanged);
    disconnectCurrentPanel(m_background_pages, this);
    disconnect(m_left_field, &QLineEdit::editingFinished, this, &PhotoLayoutInspector::marginLeftFieldEditingFinished);
    disconnect(m_right_field, &QLineEdit::editingFinished, this,
               &PhotoLayoutInspector::marginRightFieldEditingFinished);
    disconnect(m_top_field, &QLineEdit::editingFinished, this, &PhotoLayoutInspector::marginTopFieldEditingFinished);
    disconnect(m_bottom_field, &QLineEdit::editingFinished, this,
               &PhotoLayoutInspector::marginBottomFieldEditingFinished);
    disconnect(m_full_button, &QPushButton::clicked, this, &PhotoLayoutInspector::fullButtonPressed);
    disconnect(m_five_percent_button, &QPushButton::clicked, this, &PhotoLayoutInspector::fivePercentButtonPressed);
    disconnect(m_ten_percent_button, &QPushButton::clicked, this, &PhotoLayoutInspector::tenPercentButtonPressed);
}
