#include "Support/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace Kinemora::Testing {

namespace {

// Runs one command inside the folder, so bare names such as "ca.key" refer to files there. failure
// must point to a string; it is written only when the command fails.
bool runOpenssl(const QString& folder, const QStringList& arguments, QString* failure)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // openssl reports errors on standard error; merging the channels puts them into the failure
    // text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished is also false when the program never started, so that case, a command
    // running over 60 seconds, a crash and a non-zero exit code all end here.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *failure = QStringLiteral("openssl %1 failed: %2")
                       .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

} // namespace

TestCertificates makeTestCertificates(const QString& folder, QString* failure)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
        *failure = QStringLiteral("the openssl tool is not installed");
        return TestCertificates();
    }
    // `-nodes` leaves the private keys unencrypted, so neither the signing step nor QSslKey needs
    // a passphrase.
    const QStringList newKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // These extensions reach the server certificate through `-extfile` in the signing step.
    // subjectAltName carries the address that a client checking the host compares with the one it
    // connected to.
    QFile extensions(QDir(folder).filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                            "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n")
            < 0) {
        *failure = QStringLiteral("the extension file cannot be written");
        return TestCertificates();
    }
    // Flushes the buffered text to disk before openssl, a separate process, reads the file.
    extensions.close();
    // The order is fixed: the self-signed authority, then the server's key and signing request,
    // then the signature that needs both. `||` stops at the first failure, so the text in failure
    // belongs to the command that caused it.
    if (!runOpenssl(folder,
                    QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey
                        + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                      QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                      QStringLiteral("-subj"), QStringLiteral("/CN=Test Authority"),
                                      QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                      QStringLiteral("-addext"),
                                      QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                    failure)
        || !runOpenssl(folder,
                       QStringList{QStringLiteral("req")} + newKey
                           + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                         QStringLiteral("-out"), QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                         QStringLiteral("/CN=127.0.0.1")},
                       failure)
        || !runOpenssl(folder,
                       {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                        QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                       failure))
        return TestCertificates();

    TestCertificates certificates;
    certificates.authorityFile = QDir(folder).filePath(QStringLiteral("ca.pem"));
    // fromPath reports an unreadable file through an empty list, which is why the list is tested
    // before first().
    const QList<QSslCertificate> server =
        QSslCertificate::fromPath(QDir(folder).filePath(QStringLiteral("server.pem")));
    QFile key(QDir(folder).filePath(QStringLiteral("server.key")));
    if (server.isEmpty() || !key.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("the server certificate or key cannot be read");
        return TestCertificates();
    }
    certificates.serverCertificate = server.first();
    // The algorithm must match the `ec` keys requested above, or the key comes out null.
    certificates.serverKey = QSslKey(&key, QSsl::Ec, QSsl::Pem);
    if (certificates.isNull())
        *failure = QStringLiteral("the server certificate or key does not parse");
    return certificates;
}

// Saves the current default before changing it, so that the destructor can restore it.
TrustedAuthority::TrustedAuthority(const QString& authorityFile)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    // Changes a copy, leaving m_previous as it was. The authority is added to those already
    // configured rather than replacing them, and sockets created from now on start with this
    // default.
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificates(QSslCertificate::fromPath(authorityFile));
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustedAuthority::~TrustedAuthority()
{
    // Puts back the whole saved configuration, dropping other changes made to the default
    // meanwhile. Nested objects must therefore be destroyed in reverse order of creation.
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

} // namespace Kinemora::Testing
