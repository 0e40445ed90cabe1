#pragma once
// A pane of the inspector dock that handles no selection, so it is never shown. Thread contract: main
// thread only.
#include "Kinemora/Inspector/Inspector.h"

class ImageInspector : public Inspector {
    Q_OBJECT

public:
    explicit ImageInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override {}
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection>) override {}
};
