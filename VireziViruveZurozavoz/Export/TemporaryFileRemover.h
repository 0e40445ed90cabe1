#pragma once
// Deletes a file, when it exists, as the remover goes out of scope: every way out of a movie export
// leaves no temporary file behind.
// Thread contract: one thread.
#include "OrbelFoundation/String.h"

namespace Orbel::Rendering {

class TemporaryFileRemover {
public:
    explicit TemporaryFileRemover(const Foundation::String& path);
    ~TemporaryFileRemover();

    TemporaryFileRemover(const TemporaryFileRemover&) = delete;
    TemporaryFileRemover& operator=(const TemporaryFileRemover&) = delete;

    void dispose();

private:
    Foundation::String m_path;
};

} // namespace Orbel::Rendering
