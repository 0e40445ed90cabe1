/*
 * Checks that the registered resources make both icons readable, and that a missing or damaged
 * translation file is refused.
 */
#include "Platform/MediaBrowser/MediaBrowserResources.h"

#include "Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace Kinemora::Platform;

TEST(MediaBrowserResources, RegistrationMakesTheIconsReadable)
{
    registerGalleristResources();
    // The second call checks that registering twice leaves the icons readable.
    registerGalleristResources();
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/gallerist/video.svg")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/gallerist/photo.svg")));
}

TEST(MediaBrowserResources, MissingOrBrokenTranslationIsNotInstalled)
{
    Kinemora::Testing::TemporaryFolder folder;
    EXPECT_FALSE(installGalleristTranslation(folder.path(), QStringLiteral("de_DE")));
    folder.writeFile(QStringLiteral("Gallerist_fr_FR.qm"), "not a translation");
    EXPECT_FALSE(installGalleristTranslation(folder.path(), QStringLiteral("fr_FR")));
    // Without a matching translator, translate() hands back its source text, so an unchanged
    // "Pictures" shows that the refused files had no effect.
    EXPECT_EQ(QCoreApplication::translate("Kinemora::Platform::PhotoBrowserView", "Pictures"),
              QStringLiteral("Pictures"));
}
