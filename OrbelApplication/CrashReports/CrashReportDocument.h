#pragma once
// The text of a crash or exception report (an XML document, one space of indent per level, no
// declaration) and the form body that carries it to the report service. Thread-safe.
#include "OrbelApplication/CrashReports/UserInfo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QByteArray;

namespace Orbel::Application {

struct CrashReportContent {
    bool crash = true;
    QDateTime when;
    QString application_name;
    QString application_version;
    QString operating_system;
    // The user element only when included.
    bool include_user_info = false;
    UserInfo user_info{QString(), QString(), QString()};
    QString problem_description;
    // Files attached to a crash report; left out when empty or unreadable.
    QString system_report_path;
    QString recovery_log_path;
    // Exception reports only, in the order collected.
    QStringList exception_texts;
};

QString crashReportText(const CrashReportContent& content);

// "crashlog=" and the report percent-encoded as a form value ("+" as "%2B", a space as "%20"), UTF-8.
QByteArray crashReportFormBody(const QString& report);

// "Linux - " and the distribution's name.
QString crashReportOperatingSystem();

// At most this many bytes of an attached file go into a report: its end, where a log's latest lines are.
inline constexpr qint64 MaximumAttachedFileBytes = 1 << 20;

} // namespace Orbel::Application
