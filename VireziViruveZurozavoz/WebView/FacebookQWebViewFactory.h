#pragma once
// The Facebook log-in's web view over Qt WebKit: external links are handed out, address changes reported.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/Sharing/FacebookWebViewFactory.h"

namespace Orbel::Rendering {

class FacebookQWebViewFactory : public FacebookWebViewFactory {
    Q_OBJECT

public:
    QWidget* makeWidget(const QSize& maximumSize, const QUrl& url) override;
};

} // namespace Orbel::Rendering
