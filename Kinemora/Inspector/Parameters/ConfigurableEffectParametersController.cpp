/*
 * Turns a list of parameter descriptions into a panel of editor rows and relays between those
 * editors and whoever listens to the panel. The constructor fills a table from type name to
 * factory, addControllerFactory can change it, and build looks up each description's type there
 * and keeps the editors it makes. Inspecting, connecting and disconnecting then run over the kept
 * editors, so before build they do nothing. An edit travels the other way: an editor calls
 * setConfigurableEffectParameter, which emits the panel's signal.
 */
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Kinemora/Inspector/Parameters/ColorConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/EnabledConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/PopUpParameterKinds.h"
#include "Kinemora/Inspector/Parameters/SliderConfigurableEffectParameterController.h"

#include <QLabel>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A constructor has no address to store in a table, so each instantiation wraps one in a plain
// function that fits Factory. The new editor becomes a Qt child of the owner, which deletes it.
template <typename Kind>
ConfigurableEffectParameterController* makeParameterKind(const Orbel::Foundation::Properties& description,
                                                         ConfigurableEffectParametersController* owner)
{
    return new Kind(description, owner);
}

struct ParameterKindEntry {
    const wchar_t* typeName;
    ConfigurableEffectParametersController::Factory factory;
};

// The table is built on the first call and shared by later ones. A new editor kind needs its type
// name here, or a call to addControllerFactory before build, to get an editor in its row.
const std::vector<ParameterKindEntry>& builtInParameterKinds()
{
    using namespace Orbel::Imaging;
    static const std::vector<ParameterKindEntry> kinds = {
        {TRANSITION_PARAMETER_SIDE_DIRECTION, makeParameterKind<SideDirectionConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_IN_OUT, makeParameterKind<InOutConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_MOTION, makeParameterKind<MotionConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_ORIENTATION, makeParameterKind<OrientationConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_CORNER, makeParameterKind<CornerConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_ROTATION_DIRECTION,
         makeParameterKind<RotationDirectionConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_DIAGONAL_DIRECTION,
         makeParameterKind<DiagonalDirectionConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_HORIZONTAL_DIRECTION,
         makeParameterKind<HorizontalDirectionConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_VERTICAL_DIRECTION,
         makeParameterKind<VerticalDirectionConfigurableEffectParameterController>},
        {L"any side corner", makeParameterKind<AnySideOrCornerConfigurableEffectParameterController>},
        {L"light rotation", makeParameterKind<LightRotationConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_EDGE, makeParameterKind<EdgeConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_TWO_SIDES, makeParameterKind<TwoSidesConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_COLUMN_ORDER, makeParameterKind<ColumnOrderConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_ROW_ORDER, makeParameterKind<RowOrderConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_SHAPE, makeParameterKind<ShapeConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_TILE_SIZE, makeParameterKind<TileSizeConfigurableEffectParameterController>},
        {L"tile image", makeParameterKind<TileImageConfigurableEffectParameterController>},
        {L"texture image", makeParameterKind<TextureImageConfigurableEffectParameterController>},
        {L"motif image", makeParameterKind<MotifImageConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_LIGHTING, makeParameterKind<LightingConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_ANGLE, makeParameterKind<AngleConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_RADIUS, makeParameterKind<RadiusConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_COLOR, makeParameterKind<ColorConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_BALANCE, makeParameterKind<BalanceConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_PERCENTAGE, makeParameterKind<PercentageConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_MOTION_CONCURRENCY,
         makeParameterKind<MotionConcurrencyConfigurableEffectParameterController>},
        {TRANSITION_PARAMETER_OVERLAP, makeParameterKind<OverlapConfigurableEffectParameterController>},
        {L"spacing style", makeParameterKind<SpacingStyleConfigurableEffectParameterController>},
        // The border's type name says size; its editor offers the border styles.
        {L"border size", makeParameterKind<BorderStyleConfigurableEffectParameterController>},
        {L"grid size", makeParameterKind<GridSizeConfigurableEffectParameterController>},
        {L"enabled", makeParameterKind<EnabledConfigurableEffectParameterController>},
    };
    return kinds;
}

// The cast throws boost::bad_any_cast when the entry does not hold a String, so an optional entry
// must be tested for before it is read here.
Orbel::Foundation::String descriptionText(const Orbel::Foundation::Properties& description, const wchar_t* entry)
{
    return boost::any_cast<Orbel::Foundation::String>(description.propertyForKey(entry));
}

} // namespace

ConfigurableEffectParametersController::ConfigurableEffectParametersController(QObject* parent)
    : QObject(parent)
{
    // The names become map keys, so if two entries had the same name the later one would win.
    for (const ParameterKindEntry& kind : builtInParameterKinds())
        m_controller_factories[kind.typeName] = kind.factory;
}

ConfigurableEffectParametersController::~ConfigurableEffectParametersController() = default;

// Meant to run once per panel: a second call would make another widget and append its editors to
// those of the first, and inspect would then fill both sets.
void ConfigurableEffectParametersController::build(const std::list<Orbel::Foundation::Properties>& descriptions)
{
    m_widget = new QWidget;
    m_widget->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QVBoxLayout(m_widget);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(8);
    for (const Orbel::Foundation::Properties& description : descriptions) {
        auto* row = new QWidget;
        row->setContentsMargins(0, 0, 0, 0);
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(4);
        // The row joins the panel first, so what a failed description leaves behind belongs to the panel.
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        panel->addWidget(row);
        // The label is optional, but a description that has one must also hold a key, since the
        // key is read for the object name. A label text of Angle is shown as "Angle:".
        if (description.containsPropertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_LABEL)) {
            auto* label = new QLabel(Orbel::Foundation::getQString(
                                         descriptionText(description, Orbel::Imaging::TRANSITION_DESCRIPTION_LABEL))
                                     + QLatin1Char(':'));
            // Naming the label after the parameter's key lets it be found among the panel's
            // children without relying on the displayed text.
            label->setObjectName(Orbel::Foundation::getQString(
                descriptionText(description, Orbel::Imaging::TRANSITION_DESCRIPTION_KEY)));
            rowLayout->addWidget(label, -1, Qt::AlignLeft);
        }
        // A type without a factory gives null: the row stays in the panel with its label, if it
        // has one, and no editor, and the remaining descriptions are still built.
        if (ConfigurableEffectParameterController* controller =
                buildConfigurableEffectParameterController(description)) {
            // The editor joins the list only after its widgets exist, because inspect and
            // connectAll go on to use them. If build throws, the editor is not in the list but
            // still belongs to the panel as a Qt child.
            controller->build(rowLayout);
            m_parameter_controllers.push_back(controller);
        }
    }
    // The stretch after the last row takes up spare height, which keeps the rows together at the
    // top.
    panel->addStretch(0);
}

ConfigurableEffectParameterController*
ConfigurableEffectParametersController::buildConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description)
{
    const auto found =
        m_controller_factories.find(descriptionText(description, Orbel::Imaging::TRANSITION_DESCRIPTION_TYPE));
    // Looking up with find keeps an unknown type from adding an empty factory to the table, which
    // operator[] would do, and calling an empty std::function throws.
    if (found == m_controller_factories.end())
        return nullptr;
    return found->second(description, this);
}

// Every editor gets the same full list of effects and picks out its own parameter by key, so the
// effects are expected to share the type this panel was built for.
void ConfigurableEffectParametersController::inspect(const ConfigurableEffectList& effects)
{
    for (ConfigurableEffectParameterController* controller : m_parameter_controllers)
        controller->inspect(effects);
}

void ConfigurableEffectParametersController::connectAll()
{
    for (ConfigurableEffectParameterController* controller : m_parameter_controllers)
        controller->connectAll();
}

void ConfigurableEffectParametersController::disconnectAll()
{
    for (ConfigurableEffectParameterController* controller : m_parameter_controllers)
        controller->disconnectAll();
}

// The editors' way out of the panel. The array holds the values chosen for one key; with several,
// the choice among them is left to the receiver, as in ObjectInspector's slot, which draws one for
// each clip.
void ConfigurableEffectParametersController::setConfigurableEffectParameter(const ConfigurableEffectValueArray& values,
                                                                            const Orbel::Foundation::String& key)
{
    emit changeConfigurableEffectParameter(values, key);
}

// A name already in the table gets the new factory in place of the old one. The table is read
// while rows are built, so a factory added after build leaves the existing editors as they are.
void ConfigurableEffectParametersController::addControllerFactory(const Orbel::Foundation::String& typeName,
                                                                  const Factory& factory)
{
    m_controller_factories[typeName] = factory;
}
