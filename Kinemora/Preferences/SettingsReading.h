#pragma once
// The settings object that preference reads go through. Making a QSettings costs more than reading a value
// (it looks for the file and whether it changed), and a command that imports 500 photos reads a dozen
// preferences for each: inside a SettingsReadScope every read on that thread shares the scope's object.
// Writes always go through a fresh QSettings; the objects of one process share the file's values, so a
// read in a scope sees a write made in it. Outside a scope each read makes its own object and so also sees
// what another process wrote meanwhile.
// Thread contract: a scope belongs to the thread that made it; reads on other threads make their own.
#include <memory>
#include <optional>

#include <QSettings>

class SettingsReadScope {
public:
    SettingsReadScope();
    ~SettingsReadScope();
    SettingsReadScope(const SettingsReadScope&) = delete;
    SettingsReadScope& operator=(const SettingsReadScope&) = delete;

private:
    friend class SettingsReader;
    QSettings m_settings;
    SettingsReadScope* const m_outer;
};

// The innermost scope's settings on this thread, else a QSettings of its own.
class SettingsReader {
public:
    SettingsReader();
    QSettings* operator->() { return m_settings; }

private:
    std::optional<QSettings> m_own;
    QSettings* m_settings;
};
