#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made at test time with the openssl tool, and
// trusting it for the requests made while a TrustedCertificate lives (through the default TLS
// configuration, never by ignoring errors).
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

#include <optional>

namespace ApplicationTest {

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
};

// Made in folder; nothing when the openssl tool is missing or fails.
std::optional<TestCertificate> makeTestCertificate(const QString& folder);

class TrustedCertificate {
public:
    explicit TrustedCertificate(const QSslCertificate& certificate);
    ~TrustedCertificate();
    TrustedCertificate(const TrustedCertificate&) = delete;
    TrustedCertificate& operator=(const TrustedCertificate&) = delete;

private:
    QSslConfiguration m_previous;
};

} // namespace ApplicationTest
