#pragma once
// A certificate authority and a server certificate for 127.0.0.1 signed by it, made at test time with
// the openssl tool in a folder of the caller's. Clients trust the authority's PEM file; the local test
// server presents the certificate.
#include <QSslCertificate>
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

} // namespace Kinemora::Testing
