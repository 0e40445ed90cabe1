/*
 * Shows Facebook's login page in a dialog and takes the access token from the address the page
 * ends on. The login address names the success address as its redirect target, and urlChanged
 * waits for the view to reach that address, stores the token and accepts the dialog. Cancel
 * rejects it without setting a token.
 */
#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"

#include "VireziViruveZurozavoz/Sharing/FacebookWebViewFactory.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace Orbel::Rendering {

// Serves both the redirect target and the comparison in urlChanged, so the two match as long as
// they come from the same settings.
QUrl FacebookLoginDialog::successAddress(const SharingSettings& settings)
{
    return SharingSettings::secureAddress(settings.facebookWebHost, QStringLiteral("/connect/login_success.html"));
}

QUrl FacebookLoginDialog::loginAddress(const SharingSettings& settings)
{
    QUrl address = SharingSettings::secureAddress(settings.facebookWebHost, QStringLiteral("/dialog/oauth"));
    // Without a usable base address the result stays empty, with no query added.
    if (address.isEmpty())
        return address;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), settings.facebookApplicationId);
    // Encoded whole, so none of its characters is read as part of the outer query.
    query.addQueryItem(QStringLiteral("redirect_uri"),
                       QString::fromLatin1(QUrl::toPercentEncoding(successAddress(settings).toString())));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("video_upload"));
    // Asks for the token directly in the redirect, where OAuth puts it in the fragment; urlChanged
    // depends on this.
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("token"));
    query.addQueryItem(QStringLiteral("display"), QStringLiteral("wap"));
    address.setQuery(query);
    return address;
}

FacebookLoginDialog::FacebookLoginDialog(FacebookWebViewFactory* factory, QWidget* parent,
                                         const SharingSettings& settings)
    : QDialog(parent, Qt::Sheet)
    , m_success_address(successAddress(settings))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Facebook Login"));

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* container = new QWidget(this);
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(12, 8, 12, 8);
    containerLayout->setSpacing(0);
    // Both signals are connected before makeWidget loads the login page, so an early address
    // change is not missed. The factory must not be null.
    connect(factory, &FacebookWebViewFactory::linkClicked, this, &FacebookLoginDialog::linkClicked);
    connect(factory, &FacebookWebViewFactory::urlChanged, this, &FacebookLoginDialog::urlChanged);
    containerLayout->addWidget(factory->makeWidget(QSize(320, 240), loginAddress(settings)));

    layout->addWidget(container);
    layout->addWidget(buttons);
    setFocus();
}

// The address is compared without its query and fragment, so
// "/connect/login_success.html#access_token=abc" on the configured host matches and gives "abc".
// The check for an empty success address keeps an empty url from matching it. A matching address
// without a token leaves the dialog open.
void FacebookLoginDialog::urlChanged(const QUrl& url)
{
    if (m_success_address.isEmpty() || url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) != m_success_address)
        return;
    // The token comes in the fragment; a query carrying it is read the same way.
    for (const QString& items : {url.fragment(QUrl::FullyEncoded), url.query(QUrl::FullyEncoded)}) {
        // The items are split while still encoded and the value is decoded afterwards, so "a%26b"
        // gives "a&b" instead of being cut at the ampersand.
        const QString token = QUrlQuery(items).queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
        if (!token.isEmpty()) {
            m_token = token;
            accept();
            return;
        }
    }
}

// QUrl keeps the scheme in lower case, so a link written with "HTTPS" passes as well; links with
// other schemes are ignored.
void FacebookLoginDialog::linkClicked(const QUrl& url)
{
    // Web pages only: a link never opens a local file or starts another program's scheme.
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(url);
}

} // namespace Orbel::Rendering
