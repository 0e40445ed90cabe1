#pragma once
// A certificate authority and a server certificate for 127.0.0.1 signed by it, made at test time with
// the openssl tool in a folder of the caller's. Clients trust the authority's PEM file; the local test
// server presents the certificate.
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace Kinemora::Testing {

struct TestCertificates {
    QString authorityFile;
    QSslCertificate serverCertificate;
    QSslKey serverKey;

    bool isNull() const { return serverCertificate.isNull() || serverKey.isNull(); }
};

// Null certificates, with the reason in `failure`, when the tool is missing or fails.
TestCertificates makeTestCertificates(const QString& folder, QString* failure);

// Trusts the authority in the PEM file for the requests made while it lives, through the default TLS
// configuration (never by ignoring errors), for clients that take no authorities of their own.
class TrustedAuthority {
public:
    explicit TrustedAuthority(const QString& authorityFile);
    ~TrustedAuthority();
    TrustedAuthority(const TrustedAuthority&) = delete;
    TrustedAuthority& operator=(const TrustedAuthority&) = delete;

private:
    QSslConfiguration m_previous;
};

} // namespace Kinemora::Testing
