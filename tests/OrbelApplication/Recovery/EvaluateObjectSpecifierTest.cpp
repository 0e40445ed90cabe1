// Finding the object a specifier text of the recovery log names.
#include "TestDocument.h"

#include "OrbelApplication/Recovery/EvaluateObjectSpecifier.h"

#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ApplicationTest;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::withoutLine;
using Orbel::Application::evaluateObjectSpecifier;

namespace {

// Gives each test a document with one cover and two parts, and keeps the same objects at hand to
// compare results with.
class EvaluateObjectSpecifier : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each part is inserted at the current count, that is at the end, so an index into m_parts
        // is also the index in the document.
        m_document->setCover(m_cover);
        for (const auto& part : m_parts)
            m_document->insertPart(part, m_document->partCount());
    }

    // shared_from_this needs a shared pointer that already owns the document, so this works only
    // while m_document holds it.
    std::shared_ptr<Orbel::Foundation::Observable> root() { return m_document->shared_from_this(); }

    TestDocumentOwner m_document;
    const std::shared_ptr<TestPart> m_cover = std::make_shared<TestPart>("front");
    const std::vector<std::shared_ptr<TestPart>> m_parts = {std::make_shared<TestPart>("a"),
                                                            std::make_shared<TestPart>("b")};
};

TEST_F(EvaluateObjectSpecifier, NamesTheDocumentItsToOneObjectsAndTheElementsOfItsToManyKeys)
{
    // Shared pointers are compared here, so the result must be the very object in the document,
    // not an equal one.
    EXPECT_EQ(evaluateObjectSpecifier(root(), "document"), root());
    EXPECT_EQ(evaluateObjectSpecifier(root(), "document.cover"), m_cover);
    EXPECT_EQ(evaluateObjectSpecifier(root(), "document.parts[1]"), m_parts[1]);
    EXPECT_EQ(evaluateObjectSpecifier(root(), "document.parts[0]"), m_parts[0]);
}

struct FailureCase {
    QString specifier;
    std::string failure;
};

TEST_F(EvaluateObjectSpecifier, ATextThatNamesNoObjectIsAFailedCheck)
{
    // The expected text quotes the failed condition word for word, so rewording a condition in the
    // function changes these cases too.
    const std::string source = "OrbelApplication/EvaluateObjectSpecifier: ASSERT FAILED ";
    // With two parts the valid indices are 0 and 1, so 2 is the first one out of range. A key the
    // document does not have, such as titles, counts no objects, so even index 0 fails the range
    // check. An index that is no number fails earlier, when the component is matched, and an empty
    // component between two dots is looked up as a key and finds nothing.
    const std::vector<FailureCase> cases = {
        {"Document", source + "components[0] == \"document\""},
        {"", source + "components[0] == \"document\""},
        {"document.parts[2]", source + "object_index >= 0 && object_index < object->countOfObjects(object_key)"},
        {"document.titles[0]", source + "object_index >= 0 && object_index < object->countOfObjects(object_key)"},
        // The expression ignores case; the key is then looked up as written, and names nothing.
        {"document.COVER", source + "object != NULL"},
        {"document.parts[0].owner", source + "object != NULL"},
        {"document.parts[x]", source + "index_re.indexIn(component) == 0"},
        {"document..cover", source + "object != NULL"},
    };
    for (const FailureCase& entry : cases) {
        // The line number is taken out of the message, so moving code within the function does not
        // disturb the comparison.
        EXPECT_EQ(withoutLine(failedCheckText([&] { evaluateObjectSpecifier(root(), entry.specifier); })),
                  entry.failure)
            << entry.specifier.toStdString();
    }
    // A null root is caught by a check of its own, even when the specifier itself is well formed.
    EXPECT_EQ(withoutLine(failedCheckText([&] { evaluateObjectSpecifier(nullptr, "document"); })),
              source + "root_object != NULL");
}

} // namespace
