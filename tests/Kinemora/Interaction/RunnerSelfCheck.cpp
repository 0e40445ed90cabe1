/*
 * Gives whoever starts the runner four independent outcomes to compare its report with; only the
 * last slot depends on the environment, and it fails at once when its variable is unset or empty.
 */
#include "RunnerSelfCheck.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

void RunnerSelfCheck::passes()
{
    QVERIFY(QCoreApplication::instance());
}

void RunnerSelfCheck::fails()
{
    QFAIL("This check fails on purpose: its group must fail.");
}

void RunnerSelfCheck::hangs()
{
    // A modal loop nobody ends, as a stray dialog would run.
    QEventLoop loop;
    loop.exec();
}

void RunnerSelfCheck::writesUserFiles()
{
    const QString marker = qEnvironmentVariable("KINEMORA_SELF_CHECK_MARKER");
    QVERIFY(!marker.isEmpty());
    QSettings().setValue(QStringLiteral("SelfCheck/Marker"), marker);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(data));
    // The marker doubles as the file name, so it has to be usable as one.
    for (const QString& folder : {data, QDir::homePath()}) {
        QFile file(QDir(folder).filePath(marker));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(marker.toUtf8());
    }
}
