// The stored recent documents: newest first, each path once, at most ten, and cleared on request.
#include "OrbelApplication/Opening/RecentDocuments.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace Orbel::Application;

namespace {

TEST(RecentDocuments, NewestFirstEachPathOnceAtMostTenAndCleared)
{
    RecentDocuments::clear();
    for (int index = 1; index <= 11; ++index)
        RecentDocuments::note(QStringLiteral("/d/%1.knm53").arg(index));
    QStringList expected;
    for (int index = 11; index >= 2; --index)
        expected << QStringLiteral("/d/%1.knm53").arg(index);
    EXPECT_EQ(RecentDocuments::paths(), expected);

    // Exact text: a path written differently is another entry.
    RecentDocuments::note("/d/5.knm53");
    RecentDocuments::note("/D/5.knm53");
    const QStringList list = RecentDocuments::paths();
    EXPECT_EQ(list.mid(0, 2), QStringList({"/D/5.knm53", "/d/5.knm53"}));
    EXPECT_EQ(list.count("/d/5.knm53"), 1);
    EXPECT_EQ(list.size(), 10);

    RecentDocuments::clear();
    EXPECT_TRUE(RecentDocuments::paths().isEmpty());
    QSettings settings;
    EXPECT_EQ(settings.value("recentDocuments/size").toInt(), 0);
}

} // namespace
