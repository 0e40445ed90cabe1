/*
 * Turns values into what the panes display, without keeping any state. Flags become a check state,
 * addresses become readable places and seconds become short numbers.
 */
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include "OrbelFoundation/URL.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

#include <cmath>

// An empty set also gives the partial state, since only exactly one value counts as agreement.
void fillTriState(QCheckBox* box, const std::set<bool>& flags)
{
    if (flags.size() == 1)
        box->setCheckState(*flags.begin() ? Qt::Checked : Qt::Unchecked);
    else
        box->setCheckState(Qt::PartiallyChecked);
}

QString nullString()
{
    return QStringLiteral("-");
}

Orbel::Foundation::String whereString(const Orbel::Foundation::URL& url)
{
    const QUrl address = getQUrl(url);
    const QString local = address.toLocalFile();
    // Only file addresses yield a local path, so an empty one means trying the other forms.
    if (!local.isEmpty())
        return Orbel::Foundation::makeString(local);
    if (address.scheme() == QLatin1String("internal"))
        return Orbel::Foundation::makeString(QCoreApplication::translate("QObject", "Document"));
    return Orbel::Foundation::makeString(address.toString());
}

QString secondsString(float seconds)
{
    const double value = seconds;
    if (std::fabs(value) < 0.05)
        return QStringLiteral("0");
    // Rounding comes first: 2.96 becomes "3.0", then "3". Chopping two characters removes the zero
    // and the separator, whichever the locale uses.
    QString text = QLocale::system().toString(value, 'f', 1);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(2);
    return text;
}
