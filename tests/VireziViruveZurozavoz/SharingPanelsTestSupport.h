#pragma once
// What the sharing panels' tests share: a movie of a given length, a web view factory that shows nothing
// and lets the test play the log-in's success page, and the settings that point the services at a local
// test server.
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "MotionModelSupport.h"

#include "VireziViruveZurozavoz/RenderDialog/FacebookRenderPanel.h"
#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"
#include "VireziViruveZurozavoz/Sharing/FacebookWebViewFactory.h"
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/SharingSettingsKeys.h"

namespace SharingPanelsTest {

// One photo of 1 s motion between holds: `seconds` long.
inline std::shared_ptr<Orbel::MotionFramework::NewMotionModel> movieLasting(float seconds)
{
    using namespace MotionTest;
    const auto model = NewMotionModel::newMotionModel(16.0f / 9, Orbel::Graphics::Color::black());
    const auto track = connectedClipOf({connected(photoPath(seconds - 2.0f, 1.0f, 1.0f))});
    model->compositedClip()->addClip(track, Orbel::geometry::Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return model;
}

class BlankWebViewFactory : public Orbel::Rendering::FacebookWebViewFactory {
public:
    QWidget* makeWidget(const QSize&, const QUrl&) override { return new QWidget; }
};

// The panel's log-in dialog (with the panel's factory) reaches the success page with the token.
inline void logIn(Orbel::Rendering::FacebookRenderPanel& panel, Orbel::Rendering::FacebookWebViewFactory& factory,
                  const QString& token = QStringLiteral("Tok-42"))
{
    panel.authorize();
    auto* dialog = panel.findChild<Orbel::Rendering::FacebookLoginDialog*>();
    if (!dialog)
        return;
    QUrl success = Orbel::Rendering::FacebookLoginDialog::successAddress(Orbel::Rendering::SharingSettings::read());
    success.setFragment(QStringLiteral("access_token=") + token);
    emit factory.urlChanged(success);
}

// Every service host at "host:port", with the authority file trusted; removed again on destruction.
class ServiceSettings {
public:
    ServiceSettings(const QString& hostAndPort, const QString& authorityFile)
    {
        namespace Keys = Orbel::Rendering::SharingSettingsKeys;
        QSettings settings;
        for (const char* key : {Keys::FacebookWebHost, Keys::FacebookUploadHost, Keys::YouTubeAccountHost,
                                Keys::YouTubeUploadHost, Keys::YouTubeWebHost})
            settings.setValue(QLatin1String(key), hostAndPort);
        settings.setValue(QLatin1String(Keys::ExtraCertificateAuthorities), authorityFile);
        settings.setValue(QLatin1String(Keys::TransferTimeout), 20000);
    }
    ~ServiceSettings() { QSettings().remove(QStringLiteral("Sharing")); }
    ServiceSettings(const ServiceSettings&) = delete;
    ServiceSettings& operator=(const ServiceSettings&) = delete;
};

} // namespace SharingPanelsTest
