#pragma once
// Which addresses the program's own network services may be reached at: over TLS, or in plain http only
// on the local machine (a test or development server). Thread-safe.
class QUrl;

namespace Orbel::Application::Services {

// A valid https address with a host, or an http one whose host is "localhost" or a loopback address.
bool isSafeServiceAddress(const QUrl& url);

} // namespace Orbel::Application::Services
