#include "OrbelApplication/Recovery/EvaluateObjectSpecifier.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/String.h"

#include <QRegExp>
#include <QString>
#include <QStringList>

// Checks that mention NULL call DoThrowAt directly: passed through DoThrowCheck, NULL would be
// expanded in the check text.

namespace Orbel::Application {

std::shared_ptr<Foundation::Observable>
evaluateObjectSpecifier(const std::shared_ptr<Foundation::Observable>& root_object, const QString& specifier)
{
    QStringList components = specifier.split(QLatin1Char('.'));
    // clang-format off
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, root_object != NULL);
    DoThrowCheck(!components.isEmpty());
    DoThrowCheck(components[0] == "document");
    // clang-format on
    components.removeFirst();
    std::shared_ptr<Foundation::Observable> object = root_object;
    QRegExp index_re(QStringLiteral("^([a-zA-Z0-9-_]*)(\\[(\\d+)\\])?$"), Qt::CaseInsensitive);
    for (const QString& component : components) {
        // clang-format off
        DoThrowCheck(index_re.indexIn(component) == 0);
        DoThrowCheck(index_re.captureCount() == 3);
        // clang-format on
        const Foundation::String object_key = Foundation::makeString(index_re.cap(1));
        const QString index_text = index_re.cap(3);
        if (!index_text.isEmpty()) {
            const int object_index = index_text.toInt();
            const bool in_range =
                object_index >= 0 && static_cast<unsigned int>(object_index) < object->countOfObjects(object_key);
            ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, in_range,
                               "object_index >= 0 && object_index < object->countOfObjects(object_key)");
            object = object->objectInObjectsAtIndex(static_cast<unsigned int>(object_index), object_key);
        } else {
            object = object->objectForKey(object_key);
        }
        // clang-format off
        DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, object != NULL);
        // clang-format on
    }
    return object;
}

} // namespace Orbel::Application
