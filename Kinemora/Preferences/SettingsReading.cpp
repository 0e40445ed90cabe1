/*
 * Keeps a per-thread chain of open scopes, linked through m_outer, so scopes must end in reverse
 * order of creation; a reader borrows the innermost one's settings and must not outlive it.
 */
#include "Kinemora/Preferences/SettingsReading.h"

namespace {

thread_local SettingsReadScope* innermostSettingsReadScope = nullptr;

} // namespace

SettingsReadScope::SettingsReadScope()
    : m_outer(innermostSettingsReadScope)
{
    innermostSettingsReadScope = this;
}

SettingsReadScope::~SettingsReadScope()
{
    innermostSettingsReadScope = m_outer;
}

SettingsReader::SettingsReader()
{
    if (innermostSettingsReadScope) {
        m_settings = &innermostSettingsReadScope->m_settings;
    } else {
        m_own.emplace();
        m_settings = &*m_own;
    }
}
