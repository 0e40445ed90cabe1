// The texts of the program's actions and menus follow the translation installed when they are made.
#include "Kinemora/Shell/ActionManager.h"

#include "Support/TemporaryFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const translation = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActionManager</name>
    <message><source>Document Info...</source><translation>Dokumentinfo...</translation></message>
    <message><source>Document Info</source><translation>Info</translation></message>
    <message><source>Single</source><translation>Einzeln</translation></message>
    <message><source>Move Left</source><translation>Nach links</translation></message>
    <message><source>Photo</source><translation>Foto</translation></message>
    <message><source>Baseline</source><translation>Grundlinie</translation></message>
    <message><source>Help</source><translation>Hilfe</translation></message>
</context>
</TS>
)";

// The translation compiled with lrelease into the folder; empty when that fails.
QString compiledTranslation(const Kinemora::Testing::TemporaryFolder& folder)
{
    const QString source = folder.writeFile("actions_de.ts", translation);
    const QString compiled = folder.filePath("actions_de.qm");
    QProcess lrelease;
    lrelease.start(QStandardPaths::findExecutable("lrelease"), {source, "-qm", compiled});
    if (!lrelease.waitForFinished() || lrelease.exitCode() != 0)
        return QString();
    return compiled;
}

// A manager made as at start-up: its actions and menus on a bar of its own.
class MadeManager {
public:
    MadeManager() { manager.createMenus(&bar); }
    ~MadeManager()
    {
        // The menus have no parent.
        for (const char* name : {"file", "edit", "window", "openRecentSubmenu", "alignSubmenu", "photo", "audio",
                                 "title", "baselineSubmenu", "view"})
            delete manager.menu(name);
    }
    ActionManager manager;
    QMenuBar bar;
};

TEST(ActionTranslation, TextsAreTranslatedWhenTheActionsAreMadeAndOnlyThen)
{
    if (QStandardPaths::findExecutable("lrelease").isEmpty())
        GTEST_SKIP() << "lrelease is not installed";
    Kinemora::Testing::TemporaryFolder folder;
    const QString compiled = compiledTranslation(folder);
    ASSERT_FALSE(compiled.isEmpty());
    QTranslator translator;
    ASSERT_TRUE(translator.load(compiled));

    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    auto translated = std::make_unique<MadeManager>();
    QCoreApplication::removeTranslator(&translator);
    const ActionManager& manager = translated->manager;
    EXPECT_EQ(manager.action("documentInfo")->text(), "Dokumentinfo...");
    EXPECT_EQ(manager.action("documentInfo")->iconText(), "Info");
    EXPECT_EQ(manager.action("singleKeyFrameView")->iconText(), "Einzeln");
    EXPECT_EQ(manager.action("moveLeft")->text(), "Nach links");
    EXPECT_EQ(manager.action("baselineSubmenu")->text(), "Grundlinie");
    EXPECT_EQ(manager.action("help")->iconText(), "Hilfe");
    EXPECT_EQ(manager.menu("photo")->title(), "Foto");
    EXPECT_EQ(manager.menu("baselineSubmenu")->title(), "Grundlinie");
    // What the translation lacks stays as written; names, shortcuts and dispatch are the same.
    EXPECT_EQ(manager.action("makeMovie")->text(), "Make Movie...");
    EXPECT_EQ(manager.menu("audio")->title(), "Audio");
    EXPECT_EQ(manager.action("documentInfo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));

    // A translation installed after the actions are made changes none of them.
    MadeManager untranslated;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents();
    EXPECT_EQ(untranslated.manager.action("documentInfo")->text(), "Document Info...");
    EXPECT_EQ(untranslated.manager.action("documentInfo")->iconText(), "Document Info");
    EXPECT_EQ(untranslated.manager.menu("photo")->title(), "Photo");
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
