/*
 * Checks that stored values replace the built-in defaults key by key, and that a host text becomes
 * an https address only when it is a bare host with an optional numeric port. The first test works
 * on the application's default QSettings store, so it empties it before and after use.
 */
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/SharingSettingsKeys.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QUrl>

using namespace Orbel::Rendering;

TEST(SharingSettings, StoredValuesReplaceTheDefaults)
{
    QSettings stored;
    stored.clear();
    // Read from the emptied store, so a value left by an earlier run cannot pass for a default.
    const SharingSettings defaults = SharingSettings::read();
    EXPECT_EQ(defaults.facebookApplicationId, QStringLiteral("908213572084630"));
    EXPECT_EQ(defaults.youTubeDeveloperKey.size(), 98);
    EXPECT_GT(defaults.transferTimeoutMilliseconds, 0);
    EXPECT_TRUE(defaults.extraCertificateAuthorities.isEmpty());

    stored.setValue(QLatin1String(SharingSettingsKeys::YouTubeUploadHost), QStringLiteral("upload.test:8443"));
    stored.setValue(QLatin1String(SharingSettingsKeys::YouTubeDeveloperKey), QStringLiteral("other-key"));
    stored.setValue(QLatin1String(SharingSettingsKeys::FacebookApplicationId), QStringLiteral("123"));
    stored.setValue(QLatin1String(SharingSettingsKeys::TransferTimeout), 2500);
    const SharingSettings read = SharingSettings::read();
    stored.clear();
    EXPECT_EQ(read.youTubeUploadHost, QStringLiteral("upload.test:8443"));
    EXPECT_EQ(read.youTubeDeveloperKey, QStringLiteral("other-key"));
    EXPECT_EQ(read.facebookApplicationId, QStringLiteral("123"));
    EXPECT_EQ(read.transferTimeoutMilliseconds, 2500);
    // This key was never stored, so one stored host must not disturb another.
    EXPECT_EQ(read.youTubeAccountHost, defaults.youTubeAccountHost);
}

TEST(SharingSettings, SecureAddressesTakePlainHostsOnly)
{
    const struct {
        const char* host;
        const char* address; // empty: refused
    } cases[] = {
        {"upload.test", "https://upload.test/me/videos"},
        {"127.0.0.1:8443", "https://127.0.0.1:8443/me/videos"},
        {"", ""},
        {"someone@upload.test", ""},
        {"upload.test/elsewhere", ""},
        {"upload.test:port", ""},
        {"upload.test?x=1", ""},
    };
    // A refused host is expected as an empty QUrl, which prints as an empty string and so equals
    // the empty address in its row.
    for (const auto& c : cases)
        EXPECT_EQ(SharingSettings::secureAddress(QLatin1String(c.host), QStringLiteral("/me/videos"))
                      .toString(QUrl::FullyEncoded),
                  QLatin1String(c.address))
            << c.host;
}
