#pragma once
// The Facebook log-in: the service's authorisation page (https, from the settings' web host and
// application identifier) in a web view of the given factory. The dialog is accepted with the access token
// once the view reaches the service's success page with a non-empty "access_token" in its fragment or
// query; any other address, including one that only mentions the success page, is ignored.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"

#include <QDialog>
#include <QString>
#include <QUrl>

namespace Orbel::Rendering {

class FacebookWebViewFactory;

class FacebookLoginDialog : public QDialog {
    Q_OBJECT

public:
    // The factory stays the caller's.
    FacebookLoginDialog(FacebookWebViewFactory* factory, QWidget* parent,
                        const SharingSettings& settings = SharingSettings::read());

    QString token() const { return m_token; }

    // The authorisation page and the success page it redirects to.
    static QUrl loginAddress(const SharingSettings& settings);
    static QUrl successAddress(const SharingSettings& settings);

private slots:
    void urlChanged(const QUrl& url);
    void linkClicked(const QUrl& url);

private:
    QUrl m_success_address;
    QString m_token;
};

} // namespace Orbel::Rendering
