// Every plug-in registry and every plug-in registered in it at start-up: complete descriptions, defaults
// that survive an archive round trip, identifiers listed in identifier order, and the pinned texts of
// refused registrations and removals. The clip-effect, text-background and transition registries start
// empty (their plug-ins come with the effects libraries), so the walk registers two probe plug-ins there.
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "Support/FailedCheck.h"
#include "ThemeTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/TextBackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "MotionFramework/Themes/ThemeBehavior.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "OrbelFoundation/Properties.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
namespace Imaging = Orbel::Imaging;

namespace {

// Registered in this order, which is not their identifier order.
const wchar_t* const ProbeIdentifiers[] = {L"com.example.conformance.Zeta", L"com.example.conformance.Alpha"};

// One complete parameter, as a plug-in of any family describes it.
std::list<Properties> probeDescriptions()
{
    // The bag is written with the transition entry names but read through the names of each
    // registry's own family, so the probes serve a family only while its names for key, default,
    // type and label are the same strings.
    Properties amount;
    amount.setPropertyForKey(String(L"inputProbeAmount"), Imaging::TRANSITION_DESCRIPTION_KEY);
    // A float that binary represents exactly, so the archive round trip has no rounding to contend
    // with.
    amount.setPropertyForKey(0.5f, Imaging::TRANSITION_DESCRIPTION_DEFAULT);
    amount.setPropertyForKey(String(L"float"), Imaging::TRANSITION_DESCRIPTION_TYPE);
    amount.setPropertyForKey(String(L"Amount"), Imaging::TRANSITION_DESCRIPTION_LABEL);
    return {amount};
}

// The identifier is a constructor argument in the probes so that a test can also build one under a
// name already taken and see it refused. The null model is enough, since the walk reads
// descriptions and does not render.
class ProbeBackground final : public BackgroundPlugIn {
public:
    explicit ProbeBackground(const String& identifier)
        : BackgroundPlugIn(identifier, L"Probe")
    {
    }
    std::list<Properties> parameterDescriptions() const override { return probeDescriptions(); }
    ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>&, const MediaTime&,
                                    const Orbel::geometry::Size&, const MotionSessionPtr&) const override
    {
        return nullptr;
    }
};

class ProbeClipEffect final : public ClipEffectPlugIn {
public:
    explicit ProbeClipEffect(const String& identifier)
        : ClipEffectPlugIn(identifier, L"Probe")
    {
    }
    // Hands the input model straight back, so the probe has no effect on a picture.
    ImageModelPtr imageModelWithProperties(const ImageModelPtr& input, float, const Properties&,
                                           const MotionSessionPtr&) override
    {
        return input;
    }
    std::list<Properties> parameterDescriptions() const override { return probeDescriptions(); }
};

// Layouts have one more operation to implement than backgrounds: listing image sources for a time
// interval. The probe has none to report.
class ProbeLayout final : public LayoutPlugIn {
public:
    explicit ProbeLayout(const String& identifier)
        : LayoutPlugIn(identifier, L"Probe")
    {
    }
    std::list<Properties> parameterDescriptions() const override { return probeDescriptions(); }
    ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>&, const MediaTime&,
                                    const Orbel::geometry::Rectangle&, const MotionSessionPtr&) const override
    {
        return nullptr;
    }
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<DecoratorClip>&, const TimeInterval&) const override
    {
        return {};
    }
};

class ProbeTextBackground final : public TextBackgroundPlugIn {
public:
    explicit ProbeTextBackground(const String& identifier)
        : TextBackgroundPlugIn(identifier, L"Probe")
    {
    }
    std::list<Properties> parameterDescriptions() const override { return probeDescriptions(); }
    ImageModelPtr backgroundImageModel(const MediaTime&, const Orbel::geometry::Rectangle&,
                                       const Orbel::geometry::Size&) const override
    {
        return nullptr;
    }
};

// This probe stores its identifier and answers displayName and attributeForKey itself, where the
// other probes pass identifier and name to their base class. Its models use boost::shared_ptr, so
// its registry row also wraps the probe in one.
class ProbeTransition final : public Imaging::TransitionPlugIn {
public:
    explicit ProbeTransition(const String& identifier)
        : m_identifier(identifier)
    {
    }
    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel>,
                                                                    boost::shared_ptr<Imaging::ImageModel> to, float,
                                                                    const Properties&) override
    {
        return to;
    }
    String identifier() const override { return m_identifier; }
    String displayName() const override { return L"Probe"; }
    String attributeForKey(const String& key) const override
    {
        // Only the category has an answer, the basic one; other attributes read as empty text.
        return key == String(L"category") ? String(Imaging::TRANSITION_CATEGORY_BASIC) : String();
    }
    std::list<Properties> parameterDescriptions() const override { return probeDescriptions(); }

private:
    String m_identifier;
};

// A registered plug-in as the walk sees it, whatever its family.
struct Listed {
    // Used for identity alone and never dereferenced. One pointer type serves families with
    // different base classes, but it owns nothing, so it is meaningful only while the manager
    // keeps the plug-in.
    const void* plugIn;
    String identifier;
    String displayName;
    std::list<Properties> descriptions;
};

// Wraps a manager's list function so that the walk can treat the families alike. The manager is
// asked on each call, so the result shows the registry as it is then, not as it was when the table
// was built. The type of the member pointer is deduced, which requires a list function without
// overloads.
template <typename Manager, typename List>
std::function<std::vector<Listed>()> listing(List list)
{
    return [list] {
        std::vector<Listed> all;
        for (const auto& plugIn : (Manager::instance()->*list)())
            all.push_back({plugIn.get(), plugIn->identifier(), plugIn->displayName(), plugIn->parameterDescriptions()});
        return all;
    };
}

// Turns a family's lookup into one that returns a bare address, null for an unknown identifier.
// The result can be compared directly with Listed::plugIn, provided both lead to the same
// base-class pointer, as they do here through the manager's own plug-in pointers.
template <typename Manager, typename LookUp>
std::function<const void*(const String&)> lookingUp(LookUp lookUp)
{
    return
        [lookUp](const String& identifier) -> const void* { return (Manager::instance()->*lookUp)(identifier).get(); };
}

// One registry: its manager's operations, the behaviour that gives its effects their defaults, the
// entries of its descriptions, and the texts of its refusals.
struct Registry {
    // Appears in failure messages, where it tells which registry a loop had reached.
    const char* name;
    // The order matters: one test unpacks the four by position and another takes entries[0] as the
    // key.
    std::array<const wchar_t*, 4> entries; // key, default, type, label
    std::function<std::vector<Listed>()> list;
    std::function<const void*(const String&)> lookUp;
    // Builds a new probe under the given identifier and registers it. Given a taken identifier, it
    // provokes the duplicate refusal.
    std::function<void(const String&)> registerProbe;
    std::function<void(const String&)> unregister; // empty where the manager has none
    std::function<void()> registerNull; // empty where the manager does not check
    // One behaviour object is shared by the tests; they call only populateParameters on it,
    // passing the bag and the identifier each time.
    std::shared_ptr<EffectBehavior> behavior;
    // The full text with source name and line number, so an edit that moves the check in the
    // manager's source has to be followed here.
    std::string duplicateText;
    std::string unknownRemovalText;
    // Compared only when registerNull is set; otherwise it stays empty.
    std::string nullText;
};

// The table is built on the first call and then stays put, which lets the fixture keep pointers to
// its rows. A row's position is also its index into startUpPlugIns, so both must run in the same
// order.
const std::vector<Registry>& registries()
{
    // Rows are filled by position, so a new field in Registry must be added at the same place in
    // each row. A nullptr in place of a function gives an empty std::function, which the tests
    // check before calling.
    static const std::vector<Registry> table = {
        {"background",
         {BACKGROUND_DESCRIPTION_KEY, BACKGROUND_DESCRIPTION_DEFAULT, BACKGROUND_DESCRIPTION_TYPE,
          BACKGROUND_DESCRIPTION_LABEL},
         listing<BackgroundPlugInManager>(&BackgroundPlugInManager::backgroundPlugIns),
         lookingUp<BackgroundPlugInManager>(&BackgroundPlugInManager::backgroundPlugInForIdentifier),
         [](const String& identifier) {
             BackgroundPlugInManager::instance()->registerBackgroundPlugIn(
                 std::make_shared<ProbeBackground>(identifier));
         },
         nullptr,
         [] { BackgroundPlugInManager::instance()->registerBackgroundPlugIn(nullptr); },
         std::make_shared<BackgroundEffectBehavior>(),
         "MotionFramework/Background:158: ASSERT FAILED "
         "m_background_plug_ins.find(identifier) == m_background_plug_ins.end()",
         "",
         "MotionFramework/BackgroundPlugInManager:34: ASSERT FAILED plugIn != NULL"},
        {"clip effect",
         {CLIP_EFFECT_DESCRIPTION_KEY, CLIP_EFFECT_DESCRIPTION_DEFAULT, CLIP_EFFECT_DESCRIPTION_TYPE,
          CLIP_EFFECT_DESCRIPTION_LABEL},
         listing<ClipEffectPlugInManager>(&ClipEffectPlugInManager::clipEffectPlugIns),
         lookingUp<ClipEffectPlugInManager>(&ClipEffectPlugInManager::clipEffectPlugInForIdentifier),
         [](const String& identifier) {
             // This registry can also remove plug-ins, so its row has an unregister function and a
             // text for unknown removals, both of which the background row leaves empty.
             ClipEffectPlugInManager::instance()->registerClipEffectPlugIn(
                 std::make_shared<ProbeClipEffect>(identifier));
         },
         [](const String& identifier) { ClipEffectPlugInManager::instance()->unregisterClipEffectPlugIn(identifier); },
         [] { ClipEffectPlugInManager::instance()->registerClipEffectPlugIn(nullptr); },
         std::make_shared<ClipEffectBehavior>(),
         "MotionFramework/ClipEffect:137: ASSERT FAILED "
         "m_clip_effect_plug_ins.find(identifier) == m_clip_effect_plug_ins.end()",
         "MotionFramework/ClipEffect:36: ASSERT FAILED "
         "m_clip_effect_plug_ins.find(identifier) != m_clip_effect_plug_ins.end()",
         "MotionFramework/ClipEffectPlugInManager:28: ASSERT FAILED plugIn != NULL"},
        {"layout",
         {Imaging::TRANSITION_DESCRIPTION_KEY, Imaging::TRANSITION_DESCRIPTION_DEFAULT,
          Imaging::TRANSITION_DESCRIPTION_TYPE, Imaging::TRANSITION_DESCRIPTION_LABEL},
         listing<LayoutPlugInManager>(&LayoutPlugInManager::layoutPlugIns),
         lookingUp<LayoutPlugInManager>(&LayoutPlugInManager::layoutPlugInForIdentifier),
         [](const String& identifier) {
             // Layout descriptions are read with the transition entry names, as the entries of
             // this row show.
             LayoutPlugInManager::instance()->registerLayoutPlugIn(std::make_shared<ProbeLayout>(identifier));
         },
         nullptr,
         [] { LayoutPlugInManager::instance()->registerLayoutPlugIn(nullptr); },
         std::make_shared<LayoutEffectBehavior>(),
         "MotionFramework/Layout:334: ASSERT FAILED m_layout_plug_ins.find(identifier) == m_layout_plug_ins.end()",
         "",
         "MotionFramework/LayoutPlugInManager:33: ASSERT FAILED plugIn != NULL"},
        {"text background",
         {BACKGROUND_DESCRIPTION_KEY, BACKGROUND_DESCRIPTION_DEFAULT, BACKGROUND_DESCRIPTION_TYPE,
          BACKGROUND_DESCRIPTION_LABEL},
         listing<TextBackgroundPlugInManager>(&TextBackgroundPlugInManager::textBackgroundPlugIns),
         lookingUp<TextBackgroundPlugInManager>(&TextBackgroundPlugInManager::textBackgroundPlugInForIdentifier),
         [](const String& identifier) {
             TextBackgroundPlugInManager::instance()->registerTextBackgroundPlugIn(
                 std::make_shared<ProbeTextBackground>(identifier));
         },
         nullptr,
         [] { TextBackgroundPlugInManager::instance()->registerTextBackgroundPlugIn(nullptr); },
         std::make_shared<TextBackgroundEffectBehavior>(),
         "MotionFramework/TitleClip:156: ASSERT FAILED "
         "m_text_background_plug_ins.find(identifier) == m_text_background_plug_ins.end()",
         "",
         "MotionFramework/TextBackgroundPlugInManager:28: ASSERT FAILED plugIn != NULL"},
        {"theme",
         {THEME_DESCRIPTION_KEY, THEME_DESCRIPTION_DEFAULT, THEME_DESCRIPTION_TYPE, THEME_DESCRIPTION_LABEL},
         listing<ThemePlugInManager>(&ThemePlugInManager::themePlugIns),
         lookingUp<ThemePlugInManager>(&ThemePlugInManager::themePlugInForIdentifier),
         [](const String& identifier) {
             // The theme probe is a ready-made described theme, given the same descriptions as the
             // other probes.
             ThemePlugInManager::instance()->registerThemePlugIn(
                 std::make_shared<MotionTest::DescribedTheme>(identifier, probeDescriptions()));
         },
         [](const String& identifier) { ThemePlugInManager::instance()->unregisterThemePlugIn(identifier); },
         [] { ThemePlugInManager::instance()->registerThemePlugIn(nullptr); },
         std::make_shared<ThemeBehavior>(),
         "MotionFramework/Theme:694: ASSERT FAILED m_theme_plug_ins.find(identifier) == m_theme_plug_ins.end()",
         "MotionFramework/Theme:701: ASSERT FAILED m_theme_plug_ins.find(identifier) != m_theme_plug_ins.end()",
         "MotionFramework/ThemePlugInManager:29: ASSERT FAILED plugIn != NULL"},
        {"transition",
         {Imaging::TRANSITION_DESCRIPTION_KEY, Imaging::TRANSITION_DESCRIPTION_DEFAULT,
          Imaging::TRANSITION_DESCRIPTION_TYPE, Imaging::TRANSITION_DESCRIPTION_LABEL},
         listing<Imaging::TransitionPlugInManager>(&Imaging::TransitionPlugInManager::transitionPlugIns),
         lookingUp<Imaging::TransitionPlugInManager>(&Imaging::TransitionPlugInManager::transitionPlugInForIdentifier),
         [](const String& identifier) {
             // This manager takes the identifier as a separate argument. The same one goes to the
             // probe, so the name it is registered under and its own identifier() agree, as the
             // walk requires.
             Imaging::TransitionPlugInManager::instance()->registerTransitionPlugIn(
                 identifier, boost::shared_ptr<Imaging::TransitionPlugIn>(new ProbeTransition(identifier)));
         },
         [](const String& identifier) {
             Imaging::TransitionPlugInManager::instance()->unregisterTransitionPlugIn(identifier);
         },
         nullptr,
         std::make_shared<TransitionEffectBehavior>(),
         "Imaging/ImageModel:2176: ASSERT FAILED m_transition_plug_ins.find(identifier) == m_transition_plug_ins.end()",
         "Imaging/ImageModel:2183: ASSERT FAILED m_transition_plug_ins.find(identifier) != m_transition_plug_ins.end()",
         ""},
    };
    return table;
}

// What each registry holds when the tests start, before any test registers plug-ins of its own.
std::vector<std::vector<Listed>>& startUpPlugIns()
{
    // A static inside the function is created on first use, so it is ready whatever the order in
    // which globals are initialised.
    static std::vector<std::vector<Listed>> plugIns;
    return plugIns;
}

// GoogleTest runs an environment's SetUp before the first test, so the snapshot is taken before a
// test body or fixture can add plug-ins.
class StartUpRegistries : public testing::Environment {
public:
    void SetUp() override
    {
        // GoogleTest can set environments up again when tests are repeated. A second snapshot
        // would append more rows and include probes left by the first pass, so the first one is
        // kept.
        if (!startUpPlugIns().empty())
            return;
        // A registry that starts empty still gets its own empty list; skipping it would shift the
        // index of the registries after it.
        for (const Registry& registry : registries())
            startUpPlugIns().push_back(registry.list());
    }
};

// The variable exists so that the call runs during static initialisation, before the tests start.
// GoogleTest takes ownership of the environment and deletes it.
testing::Environment* const startUpRegistries = testing::AddGlobalTestEnvironment(new StartUpRegistries);

// The text stored under the entry; empty when there is none or it is not text.
String textEntry(const Properties& description, const wchar_t* entry)
{
    // The local copy keeps the value alive while the pointer below refers into it.
    const boost::any value = description.propertyForKey(entry);
    // The pointer form of any_cast gives null on a type mismatch or an empty value, where the
    // reference form would throw.
    const String* text = boost::any_cast<String>(&value);
    return text ? *text : String();
}

std::string traced(const Registry& registry, const Listed& plugIn)
{
    std::ostringstream text;
    text << registry.name << " " << plugIn.identifier;
    return text.str();
}

// Writes the bag under a fresh root with a fixed name, so two bags with the same content can be
// compared byte for byte.
QByteArray archived(const Properties& bag)
{
    const auto root = Kinemora::Testing::makeArchiver(L"parameters");
    bag.archive(root);
    return Kinemora::Testing::archiveBytes(root);
}

// Probes are removed again where the registry allows it; the others keep them for the process.
class PlugInRegistryConformance : public testing::Test {
protected:
    void TearDown() override
    {
        // Rows get into this list only if they have an unregister function, so the call cannot
        // meet an empty std::function, which would throw.
        for (const auto& [registry, identifier] : m_removable)
            registry->unregister(identifier);
    }

    void addProbes(const Registry& registry)
    {
        for (const wchar_t* identifier : ProbeIdentifiers) {
            // Registries without removal still hold the probes of an earlier test, and registering
            // them again would fail the duplicate check.
            if (registry.lookUp(identifier))
                continue;
            // The probe is noted for removal only after it was registered, so a failure here
            // leaves nothing for TearDown to remove in vain.
            registry.registerProbe(identifier);
            if (registry.unregister)
                m_removable.emplace_back(&registry, identifier);
        }
    }

    // The start-up plug-ins of the registry or, where it starts empty, the probes.
    std::vector<Listed> walked(std::size_t index)
    {
        // The start-up snapshot is used and not the current list, so plug-ins that tests added
        // later are not held to these rules. The at() throws if no snapshot was taken for the
        // index.
        if (!startUpPlugIns().at(index).empty())
            return startUpPlugIns().at(index);
        const Registry& registry = registries().at(index);
        addProbes(registry);
        std::vector<Listed> probes;
        // The current list may also hold plug-ins left by other tests, so only those with a probe
        // identifier are kept. They come out in the registry's order, Alpha before Zeta.
        for (const Listed& plugIn : registry.list()) {
            for (const wchar_t* identifier : ProbeIdentifiers)
                if (plugIn.identifier == identifier)
                    probes.push_back(plugIn);
        }
        return probes;
    }

private:
    std::vector<std::pair<const Registry*, String>> m_removable;
};

TEST_F(PlugInRegistryConformance, EveryPlugInDescribesItselfCompletely)
{
    // Counting by index is needed because walked uses the same position in the table and in the
    // start-up snapshot.
    for (std::size_t index = 0; index < registries().size(); ++index) {
        const Registry& registry = registries()[index];
        const std::vector<Listed> plugIns = walked(index);
        // Without this check an empty walk would pass, since the loop below would have nothing to
        // test.
        EXPECT_FALSE(plugIns.empty()) << registry.name;
        for (const Listed& plugIn : plugIns) {
            SCOPED_TRACE(traced(registry, plugIn));
            EXPECT_FALSE(plugIn.identifier.isEmpty());
            // Compares addresses, so the lookup must give the very object that was listed and not
            // just one with the same name.
            EXPECT_EQ(registry.lookUp(plugIn.identifier), plugIn.plugIn) << "not registered under its identifier";
            EXPECT_FALSE(plugIn.displayName.isEmpty());
            for (const Properties& description : plugIn.descriptions) {
                // Unpacks the names in the order of Registry::entries; swapping two entries there
                // would check the wrong ones here.
                const auto& [key, defaultValue, type, label] = registry.entries;
                EXPECT_FALSE(textEntry(description, key).isEmpty());
                // A default may have any type, so it only has to hold a value, while key, type and
                // label must be text that is not empty.
                EXPECT_FALSE(description.propertyForKey(defaultValue).empty()) << textEntry(description, key);
                EXPECT_FALSE(textEntry(description, type).isEmpty()) << textEntry(description, key);
                EXPECT_FALSE(textEntry(description, label).isEmpty()) << textEntry(description, key);
            }
        }
    }
}

TEST_F(PlugInRegistryConformance, DefaultsSurviveAnArchiveRoundTrip)
{
    for (std::size_t index = 0; index < registries().size(); ++index) {
        const Registry& registry = registries()[index];
        for (const Listed& plugIn : walked(index)) {
            SCOPED_TRACE(traced(registry, plugIn));
            // The defaults as an effect of the family gets them.
            Properties defaults;
            // The bag starts empty, so passing false, which spares values already present, still
            // fills in each default.
            registry.behavior->populateParameters(defaults, plugIn.identifier, false);
            // Sets are compared because the order of descriptions and a key described twice do not
            // matter here.
            std::set<String> described;
            for (const Properties& description : plugIn.descriptions)
                described.insert(textEntry(description, registry.entries[0]));
            std::set<String> filled;
            for (const auto& entry : defaults)
                filled.insert(entry.first);
            // Equality works both ways: it shows a described parameter that was not filled as well
            // as a filled one that nobody described.
            EXPECT_EQ(filled, described);

            const QByteArray bytes = archived(defaults);
            // The bag is read from the serialised bytes, not from the tree that was just built, so
            // the text form is part of the round trip.
            const Properties read = Properties::unarchive(Kinemora::Testing::parseRoot(bytes));
            EXPECT_EQ(read.size(), defaults.size()) << bytes.constData();
            // boost::any has no equality operator, so types are compared here and the values
            // through the second archive below. A float that came back as an int would be caught
            // at this point.
            for (const auto& [key, value] : defaults)
                EXPECT_EQ(read.propertyForKey(key).type(), value.type()) << key;
            // Archiving the bag that was read must give the same bytes, which covers the values
            // themselves without knowing their types.
            EXPECT_EQ(archived(read), bytes);
        }
    }
}

TEST_F(PlugInRegistryConformance, ListsIdentifiersInOrderAndRefusesDuplicatesWithThePinnedText)
{
    for (const Registry& registry : registries()) {
        SCOPED_TRACE(registry.name);
        // Probes go into each registry here, also into those with start-up plug-ins. Registering
        // Zeta before Alpha makes the order check meaningful, because a list in registration order
        // would fail it.
        addProbes(registry);
        // Taken after the probes are in, so it serves both as the list to check and as the state
        // the refusals must preserve.
        const std::vector<Listed> before = registry.list();
        std::set<String> identifiers;
        for (std::size_t i = 0; i < before.size(); ++i) {
            identifiers.insert(before[i].identifier);
            if (i > 0) {
                // Strictly less, so two neighbours with equal identifiers fail as well as two in
                // the wrong order.
                EXPECT_TRUE(before[i - 1].identifier < before[i].identifier) << before[i].identifier;
            }
        }
        for (const wchar_t* identifier : ProbeIdentifiers)
            EXPECT_EQ(identifiers.count(identifier), 1u) << String(identifier);

        for (const Listed& plugIn : before) {
            // A probe is offered under each name in the list, built-in plug-ins included, and the
            // refusal text must be the same for them all.
            EXPECT_EQ(failedCheckText([&] { registry.registerProbe(plugIn.identifier); }), registry.duplicateText)
                << plugIn.identifier;
            // Besides refusing, the registry must still answer with the original object; replacing
            // it and then failing would show up here.
            EXPECT_EQ(registry.lookUp(plugIn.identifier), plugIn.plugIn) << "the first registration stays";
        }
        EXPECT_EQ(registry.list().size(), before.size());
    }
}

TEST_F(PlugInRegistryConformance, UnknownRemovalsAndNullPlugInsFailWithThePinnedTexts)
{
    for (const Registry& registry : registries()) {
        SCOPED_TRACE(registry.name);
        // The size is taken before the calls that must fail, so the last check shows that neither
        // of them changed the registry.
        const std::size_t count = registry.list().size();
        if (registry.unregister) {
            // No probe uses this identifier, so the removal has nothing to find and must fail its
            // check.
            EXPECT_EQ(failedCheckText([&] { registry.unregister(L"com.example.conformance.Never"); }),
                      registry.unknownRemovalText);
        }
        if (registry.registerNull) {
            // registerNull already takes no arguments, so it is passed as it stands, without a
            // lambda around it.
            EXPECT_EQ(failedCheckText(registry.registerNull), registry.nullText);
        }
        EXPECT_EQ(registry.list().size(), count);
    }
}

} // namespace
