/*
 * Runs the openssl tool to write a key and a self-signed certificate as PEM files, then loads
 * both. Trust is given by adding the certificate to the default TLS configuration.
 */
#include "TestCertificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace ApplicationTest {

std::optional<TestCertificate> makeTestCertificate(const QString& folder)
{
    const QString key_path = QDir(folder).absoluteFilePath(QStringLiteral("key.pem"));
    const QString certificate_path = QDir(folder).absoluteFilePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", key_path, "-out", certificate_path});
    // A tool that cannot be started also makes waitForFinished return false, so a missing openssl
    // ends here, as does one that runs longer than 60 seconds.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return std::nullopt;
    QFile key_file(key_path);
    QFile certificate_file(certificate_path);
    if (!key_file.open(QIODevice::ReadOnly) || !certificate_file.open(QIODevice::ReadOnly))
        return std::nullopt;
    TestCertificate made{QSslCertificate(certificate_file.readAll()), QSslKey(key_file.readAll(), QSsl::Rsa)};
    // Bytes that cannot be parsed give null objects and no error, hence this check.
    if (made.certificate.isNull() || made.key.isNull())
        return std::nullopt;
    return made;
}

TrustedCertificate::TrustedCertificate(const QSslCertificate& certificate)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

// Restores the whole saved configuration, so overlapping scopes must end in the reverse order of
// their creation.
TrustedCertificate::~TrustedCertificate()
{
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

} // namespace ApplicationTest
