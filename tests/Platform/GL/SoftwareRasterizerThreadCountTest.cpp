// The render tool's choice of the software rasterizer's threads, and the user's standing over it.
#include "Platform/GL/SoftwareRasterizerThreads.h"
#include "Support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace Kinemora::Testing {
namespace {

TEST(SoftwareRasterizerThreadCountTest, RenderToolCountUnlessTheUserChoseOne)
{
    // No value in before means the variable is unset, the one case in which the tool's own count
    // is expected; a variable that is set must come through unchanged.
    const struct {
        std::optional<QByteArray> before;
        QByteArray after;
    } cases[] = {
        {std::nullopt, "2"},
        {QByteArray("4"), "4"},
        {QByteArray("0"), "0"},
        {QByteArray(""), ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before ? each.before->constData() : "(unset)");
        // Made before the case sets or unsets the variable, since it is given a value of its own
        // that would otherwise replace the case's.
        const ScopedVariable restored("LP_NUM_THREADS", "");
        if (each.before)
            qputenv("LP_NUM_THREADS", *each.before);
        else
            qunsetenv("LP_NUM_THREADS");
        Platform::useRenderToolRasterizerThreads();
        // qgetenv gives an empty array for an unset variable as well, so being set is checked
        // separately.
        EXPECT_TRUE(qEnvironmentVariableIsSet("LP_NUM_THREADS"));
        EXPECT_EQ(qgetenv("LP_NUM_THREADS"), each.after);
    }
}

} // namespace
} // namespace Kinemora::Testing
