/*
 * Pins the exact text of failed checks and the way ExceptionManager passes reports to its
 * handlers. The check tests throw through DoThrow and its macros and mostly read the text with
 * failureText. The manager tests register two handlers, A and B, which write to the single object
 * returned by recording(). The fixture arms that object before a test and disarms it afterwards,
 * and its list of calls shows both the reports and the order in which the handlers ran.
 */
#include "OrbelFoundation/Exception.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Orbel::Foundation;

namespace {

// Returns the message of a foundation_assert_exception, or "no exception" when the function
// returns normally, so passing and failing checks can be compared alike. Exceptions of other types
// leave this helper.
template <typename Function>
std::string failureText(Function function)
{
    try {
        function();
    } catch (const foundation_assert_exception& error) {
        return error.what();
    }
    return "no exception";
}

TEST(FailedCheck, TextIsSourceLineAndMessage)
{
    EXPECT_EQ(failureText([] { DoThrow("ASSERT FAILED false", "OrbelFoundation/Properties", 69); }),
              "OrbelFoundation/Properties:69: ASSERT FAILED false");
    // Catching the standard base shows that general handlers receive the full text; the cast then
    // shows that the object is a foundation_exception too.
    try {
        DoThrow("message", "A/B", 7);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "A/B:7: message");
        const auto* foundation = dynamic_cast<const foundation_exception*>(&error);
        ASSERT_NE(foundation, nullptr);
    }
}

TEST(FailedCheck, MacrosNameTheSourceByLibraryFolderAndFileName)
{
    // The check must stay on the line right after this one, or the expected number is off.
    const int line = __LINE__ + 1;
    const std::string text = failureText([] { DoThrowCheck(1 + 1 == 3); });
    EXPECT_EQ(text, "tests/ExceptionTest:" + std::to_string(line) + ": ASSERT FAILED 1 + 1 == 3");
    // The folder between "tests" and the file name is dropped, by the rule sourceName follows.
    EXPECT_EQ(ORBEL_SOURCE_NAME, std::string_view("tests/ExceptionTest"));

    // The line is taken inside the lambda: the argument order of EXPECT_EQ is unspecified.
    static int explicitLine = 0;
    // The line variable is static so that a lambda without captures can set it.
    const std::string explicitText = failureText([] {
        const double p = 0;
        explicitLine = __LINE__ + 1;
        DoThrowIn("Imaging/GeometryUtilities", p > 0.0);
    });
    EXPECT_EQ(explicitText, "Imaging/GeometryUtilities:" + std::to_string(explicitLine) + ": ASSERT FAILED p > 0.0");
    EXPECT_EQ(failureText([] { DoThrowAt("Imaging/Bitmap", 56, false); }), "Imaging/Bitmap:56: ASSERT FAILED false");
    // NULL must appear as written. If a macro passed the condition through another macro before
    // turning it into text, NULL would be expanded first. The two checks after this one cover the
    // other macros.
    EXPECT_EQ(failureText([] {
                  const int* image_model = nullptr;
                  DoThrowAt("Imaging/ImageModel", 2114, image_model != NULL);
              }),
              "Imaging/ImageModel:2114: ASSERT FAILED image_model != NULL");
    EXPECT_NE(failureText([] {
                  const int* p = nullptr;
                  DoThrowCheck(p != NULL);
              }).find("ASSERT FAILED p != NULL"),
              std::string::npos);
    EXPECT_NE(failureText([] {
                  const int* p = nullptr;
                  DoThrowIn("X/Y", p != NULL);
              }).find("ASSERT FAILED p != NULL"),
              std::string::npos);

    static int ownerLine = 0;
    const std::string ownerText = failureText([] {
        const int owner = 1;
        ownerLine = __LINE__ + 1;
        // The second argument is used as text for the message, so it need not name a variable in
        // scope.
        DoThrowOwnerCheck(owner == 0, clip_container);
    });
    EXPECT_EQ(ownerText, "tests/ExceptionTest:" + std::to_string(ownerLine) + ": ASSIGN OWNER FAILED clip_container");
    // Reaching the end also shows that execution goes on after each passing check.
    EXPECT_EQ(failureText([] {
                  DoThrowCheck(true);
                  DoThrowIn("X/Y", true);
                  DoThrowOwnerCheck(true, m);
              }),
              "no exception");
}

TEST(FailedCheck, SourceNameKeepsLibraryFolderAndFileNameOnly)
{
    using detail::sourceName;
    // Leading "./" and "../" go, as does an extension after the last slash, so the dot in "a.b/c"
    // stays. What remains is the first folder and the file name; under Platform the first two
    // folders are kept, so "Platform/Media/FFmpeg/Handles.h" becomes "Platform/Media/Handles".
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"OrbelFoundation/Properties.h", "OrbelFoundation/Properties"},
        {"Imaging/Bitmap.cpp", "Imaging/Bitmap"},
        {"a.b/c", "a.b/c"},
        {"../OrbelFoundation/Properties.h", "OrbelFoundation/Properties"},
        {"./Imaging/ImageModel.cpp", "Imaging/ImageModel"},
        // Folders by concern inside a library do not show.
        {"MotionFramework/Composition/ConnectedClip.cpp", "MotionFramework/ConnectedClip"},
        {"../Imaging/Models/ImageModel.cpp", "Imaging/ImageModel"},
        // A platform layer is a library of its own.
        {"Platform/GL/PixelBuffer.cpp", "Platform/GL/PixelBuffer"},
        {"Platform/Media/FFmpeg/Handles.h", "Platform/Media/Handles"},
        {"main.cpp", "main"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourceName(c.path), c.name) << c.path;

    // sizeof counts the closing null, so the buffer has room for the whole path, and the shortened
    // name fits too. A wrong result stops the build.
    constexpr detail::SourceNameText<sizeof("MotionFramework/PhotoClips/KeyFrame.cpp")> compiled(
        "MotionFramework/PhotoClips/KeyFrame.cpp");
    static_assert(compiled.view() == "MotionFramework/KeyFrame");
}

// Handlers stay registered for the whole process, so they only act while a test arms them.
struct Recording {
    // Entries have the form "handler|context|text", in the order the handlers ran.
    std::vector<std::string> calls;
    bool armed = false;
    // Affects only handlers constructed with throws set.
    bool throwing = false;
};

Recording& recording()
{
    static Recording instance;
    return instance;
}

// Appends a report to the shared recording while it is armed and ignores it otherwise, so reports
// from other tests leave no trace. The call is recorded before a possible throw, so a failing
// handler still shows up in the list.
class RecordingHandler : public ExceptionManager::Handler {
public:
    explicit RecordingHandler(std::string name, bool throws = false)
        : m_name(std::move(name))
        , m_throws(throws)
    {
    }

    void handleException(const std::string& context, const std::string& text) override
    {
        if (!recording().armed)
            return;
        recording().calls.push_back(m_name + "|" + context + "|" + text);
        if (m_throws && recording().throwing)
            throw std::logic_error("handler failure");
    }

private:
    std::string m_name;
    bool m_throws;
};

class ExceptionManagerTest : public ::testing::Test {
protected:
    // Runs once for the suite rather than per test; registering in SetUp would add another pair
    // each time and repeat the entries. A, the one that can throw, comes first so that B shows
    // whether later handlers are still reached.
    static void SetUpTestSuite()
    {
        auto& handlers = ExceptionManager::instance().handlers;
        handlers.push_back(boost::make_shared<RecordingHandler>("A", true));
        handlers.push_back(boost::make_shared<RecordingHandler>("B"));
    }

    // Assigns into the shared object, which clears old calls, arms the handlers and turns throwing
    // off.
    void SetUp() override { recording() = Recording{{}, true, false}; }
    void TearDown() override { recording().armed = false; }
};

TEST_F(ExceptionManagerTest, IsOneInstance)
{
    EXPECT_EQ(&ExceptionManager::instance(), &ExceptionManager::instance());
}

TEST_F(ExceptionManagerTest, HandlersHearEachReportOnceInOrder)
{
    ExceptionManager::instance().logException("Ctx::method", "text");
    EXPECT_EQ(recording().calls, (std::vector<std::string>{"A|Ctx::method|text", "B|Ctx::method|text"}));
}

TEST_F(ExceptionManagerTest, ThrowingHandlerDoesNotEscapeAndLaterHandlersStillRun)
{
    recording().throwing = true;
    // The failure of a handler is expected on stderr. Capture ends before the expectations run, so
    // their own output is not swallowed.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(ExceptionManager::instance().logException("Ctx", "text"));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(recording().calls, (std::vector<std::string>{"A|Ctx|text", "B|Ctx|text"}));
    EXPECT_NE(errors.find("handler failure"), std::string::npos) << errors;
}

TEST_F(ExceptionManagerTest, StandardExceptionReportsBoostDiagnosticText)
{
    try {
        throw std::runtime_error("broken");
    } catch (...) {
        // No exception is passed in: the manager describes the one in flight, so this call belongs
        // inside a catch block.
        ExceptionManager::instance().logStandardException("TaskPool::processTasksInThread");
    }
    ASSERT_EQ(recording().calls.size(), 2u);
    EXPECT_EQ(recording().calls[0],
              "A|TaskPool::processTasksInThread|Dynamic exception type: std::runtime_error\n"
              "std::exception::what: broken\n");

    // Calls add up within a test; after clearing, index 1 is the entry of B for the second report.
    recording().calls.clear();
    try {
        DoThrow("ASSERT FAILED false", "X/Y", 3);
    } catch (...) {
        ExceptionManager::instance().logStandardException("Edge");
    }
    ASSERT_EQ(recording().calls.size(), 2u);
    EXPECT_NE(recording().calls[1].find("std::exception::what: X/Y:3: ASSERT FAILED false\n"), std::string::npos)
        << recording().calls[1];
}

TEST_F(ExceptionManagerTest, StandardExceptionWithoutExceptionInFlightReturns)
{
    // Outside a catch block a report is still sent, with the fixed text Boost gives when nothing
    // is in flight.
    ExceptionManager::instance().logStandardException("Observable::~Observable");
    EXPECT_EQ(recording().calls,
              (std::vector<std::string>{"A|Observable::~Observable|No diagnostic information available.",
                                        "B|Observable::~Observable|No diagnostic information available."}));
}

} // namespace
