// Effect instances: identifiers with and without behaviour, notified changes and undo, owners, the
// archive form; and the motion model's word translator.
#include "MotionTestSupport.h"

#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;

namespace {

class EffectWithPlugIns : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& plugIn :
             {std::make_shared<RecordingPlugIn>(L"test.Blur", std::list<Properties>{describe(L"radius", 4.0f)}),
              std::make_shared<RecordingPlugIn>(L"test.Tint", std::list<Properties>{describe(L"hue", 120)})})
            manager->registerClipEffectPlugIn(plugIn);
    }
    void TearDown() override
    {
        manager->unregisterClipEffectPlugIn(L"test.Blur");
        manager->unregisterClipEffectPlugIn(L"test.Tint");
    }

    std::shared_ptr<ConfigurableEffect> clipEffect(const wchar_t* identifier)
    {
        const auto effect = std::make_shared<ConfigurableEffect>(identifier, Properties());
        ClipEffectBehavior::initialize(effect);
        return effect;
    }

    ClipEffectPlugInManager* manager = ClipEffectPlugInManager::instance();
};

TEST_F(EffectWithPlugIns, OneUndoRestoresIdentifierAndParametersTogether)
{
    const auto effect = clipEffect(L"test.Blur");
    effect->setParameterForKey(2.0f, L"radius");
    Observer observer;
    observer.beginObserving(effect);

    // An edit is one undo group, as the editing commands make it.
    observer.beginUndoGroup();
    effect->setIdentifier(L"test.Tint");
    observer.endUndoGroup();
    EXPECT_EQ(effect->identifier(), String(L"test.Tint"));
    EXPECT_EQ(boost::any_cast<int>(effect->parameterForKey(L"hue")), 120);
    // The previous plug-in's parameter is kept for switching back.
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"radius")), 2.0f);

    observer.undo();
    EXPECT_FALSE(observer.canUndo());
    EXPECT_EQ(effect->identifier(), String(L"test.Blur"));
    EXPECT_FALSE(effect->containsParameterForKey(L"hue"));
    observer.redo();
    EXPECT_EQ(effect->identifier(), String(L"test.Tint"));
    EXPECT_TRUE(effect->containsParameterForKey(L"hue"));
    observer.endObserving(effect.get());
}

TEST_F(EffectWithPlugIns, DefaultsComeFromTheBehaviourAndCanBeRestored)
{
    const auto effect = clipEffect(L"test.Blur");
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"radius")), 4.0f);
    effect->setParameterForKey(8.0f, L"radius");
    effect->populateDefaultValues();
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"radius")), 8.0f);
    effect->restoreDefaultValues();
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"radius")), 4.0f);

    // Without a parameter in the bag, the behaviour's default of the stored identifier is read.
    effect->removeParameterForKey(L"radius");
    EXPECT_FALSE(effect->containsParameterForKey(L"radius"));
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"radius")), 4.0f);

    const auto bare = std::make_shared<ConfigurableEffect>(L"test.Blur", Properties());
    EXPECT_TRUE(bare->parameterForKey(L"radius").empty());
    bare->populateDefaultValues(); // a warning, no change
    EXPECT_TRUE(bare->properties().empty());
}

TEST_F(EffectWithPlugIns, CopyTakesTheValidatedIdentifierAndNoBehaviour)
{
    const auto unknown = clipEffect(L"test.Missing");
    unknown->setParameterForKey(1, L"kept");
    const auto copy = std::make_shared<ConfigurableEffect>(std::const_pointer_cast<const ConfigurableEffect>(unknown));
    EXPECT_EQ(copy->identifier(), String(L"com.orbelworks.motion.clipeffect.None"));
    EXPECT_FALSE(copy->behavior());
    EXPECT_FALSE(copy->configurableEffectContainer());
    EXPECT_TRUE(copy->containsParameterForKey(L"kept"));
    EXPECT_NE(copy->uuid(), unknown->uuid());
}

struct NamingContainer : ConfigurableEffectContainer {
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>&) const override
    {
        return {};
    }
};

TEST(ConfigurableEffect, AnOwnerIsSetOnce)
{
    NamingContainer first, second;
    const auto effect = std::make_shared<ConfigurableEffect>();
    effect->setConfigurableEffectContainer(&first);
    EXPECT_EQ(failedCheck([&] { effect->setConfigurableEffectContainer(&second); }), "ASSIGN OWNER FAILED container");
    EXPECT_EQ(effect->configurableEffectContainer(), &first);
    effect->setConfigurableEffectContainer(nullptr);
    effect->setConfigurableEffectContainer(&second);
    EXPECT_EQ(effect->configurableEffectContainer(), &second);
    EXPECT_FALSE(std::make_shared<ConfigurableEffect>()->objectSpecifier());
}

TEST(ConfigurableEffect, ArchivesTheStoredIdentifierAndParameters)
{
    Properties parameters;
    parameters.setPropertyForKey(2.5f, L"radius");
    parameters.setPropertyForKey(String(L"soft"), L"style");
    const auto effect = std::make_shared<ConfigurableEffect>(L"com.example.NotHere", parameters);
    ClipEffectBehavior::initialize(effect);
    EXPECT_EQ(effect->identifier(), String(L"com.orbelworks.motion.clipeffect.None"));

    QByteArray bytes;
    const auto element = archivedElement(effect, &bytes);
    EXPECT_EQ(element->attribute(L"type"), String(L"configurable-effect"));
    EXPECT_TRUE(bytes.contains("com.example.NotHere")) << bytes.constData();
    const auto read = std::make_shared<ConfigurableEffect>();
    read->unarchive(element);
    EXPECT_EQ(read->identifier(), String(L"com.example.NotHere"));
    EXPECT_EQ(boost::any_cast<float>(read->parameterForKey(L"radius")), 2.5f);
    EXPECT_EQ(boost::any_cast<String>(read->parameterForKey(L"style")), String(L"soft"));
}

class Dictionary : public MotionFrameworkUI::Handler {
public:
    Dictionary(const wchar_t* word, const wchar_t* translation)
        : m_word(word)
        , m_translation(translation)
    {
    }
    bool lookupString(const String& word, String& output) override
    {
        if (word != m_word)
            return false;
        output = m_translation;
        return true;
    }

private:
    String m_word;
    String m_translation;
};

TEST(MotionFrameworkUI, AsksHandlersInOrderAndFallsBackToTheWord)
{
    auto* ui = MotionFrameworkUI::instance();
    EXPECT_EQ(ui, MotionFrameworkUI::instance());
    EXPECT_EQ(ui->lookupString(L"test-Grid"), String(L"test-Grid"));
    ui->addHandler(std::make_shared<Dictionary>(L"test-Grid", L"Raster"));
    ui->addHandler(std::make_shared<Dictionary>(L"test-Grid", L"Gitter"));
    ui->addHandler(std::make_shared<Dictionary>(L"test-Solid", L"Einfarbig"));
    EXPECT_EQ(ui->lookupString(L"test-Grid"), String(L"Raster"));
    EXPECT_EQ(ui->lookupString(L"test-Solid"), String(L"Einfarbig"));
    EXPECT_EQ(ui->lookupString(L"test-Missing"), String(L"test-Missing"));
}

} // namespace
