/*
 * Supplies the fixed text that stands for a document in object paths.
 */
#include "Kinemora/Document/DocumentModelSpecifier.h"

Orbel::Foundation::String DocumentModelSpecifier::description() const
{
    return L"document";
}
