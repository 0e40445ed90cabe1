/*
 * Satisfies the theme interface with fixed answers, so that a registry or behaviour can be handed
 * a theme without any clips being built. The descriptions given at construction are the only data
 * it carries. The building calls leave their output arguments as they were, and the timing and
 * title calls return null and an empty list.
 */
#pragma once
// A theme that only describes parameters, for the tests of the theme registry and behaviour.
#include "MotionFramework/Themes/ThemePlugIn.h"

#include <utility>

namespace MotionTest {

class DescribedTheme final : public Orbel::MotionFramework::ThemePlugIn {
public:
    // The list is taken by value and moved into the member, so a caller's own list is not tied to
    // the theme afterwards.
    DescribedTheme(const Orbel::Foundation::String& identifier, std::list<Orbel::Foundation::Properties> descriptions)
        : ThemePlugIn(identifier, L"Described")
        , m_descriptions(std::move(descriptions))
    {
    }

    // Returns a copy, so changing the result does not alter what the next call returns.
    std::list<Orbel::Foundation::Properties> parameterDescriptions() const override { return m_descriptions; }
    // Adds nothing to either vector, so they stay equal in length if they were before.
    void buildGroups(const EffectPtr&, const SlideGroups&, float,
                     std::vector<std::shared_ptr<Orbel::MotionFramework::DecoratorClip>>&,
                     std::vector<std::shared_ptr<Orbel::MotionFramework::Transition>>&, const TimingPtr&) override
    {
    }
    void buildOpeningCredits(const EffectPtr&, const std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>&,
                             const Orbel::Foundation::String&, const TimingPtr&) override
    {
    }
    void buildClosingCredits(const EffectPtr&, const std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>&,
                             const Orbel::Foundation::String&, const TimingPtr&) override
    {
    }
    std::list<Orbel::Foundation::Properties> titlePropertiesList(const EffectPtr&, const SlideGroups&,
                                                                 const Orbel::Foundation::String&,
                                                                 const Orbel::Foundation::String&,
                                                                 const TimingPtr&) override
    {
        return {};
    }
    bool audioEntry(const EffectPtr&, Orbel::Foundation::String&, Orbel::Foundation::String&,
                    Orbel::Foundation::String&) override
    {
        return false;
    }
    // The timing is null even when photos are given, so a test that reads durations needs another
    // theme.
    TimingPtr makeThemeTiming(const EffectPtr&, const Orbel::MotionFramework::MediaTime&, const SlideGroups&) override
    {
        return nullptr;
    }

private:
    std::list<Orbel::Foundation::Properties> m_descriptions;
};

} // namespace MotionTest
