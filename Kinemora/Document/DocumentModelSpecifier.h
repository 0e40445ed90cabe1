#pragma once
// The specifier of a document model, the root of every object path in a recovery log: "document".
#include "OrbelFoundation/ObjectSpecifier.h"

class DocumentModelSpecifier : public Orbel::Foundation::ObjectSpecifier {
public:
    Orbel::Foundation::String description() const override;
};
