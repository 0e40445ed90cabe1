#pragma once
// Objects kept for the lifetime of an OpenGL context (programs, framebuffers, textures): children of the
// context, deleted with it. Main thread.
#include <QObject>
#include <QOpenGLContext>

namespace Orbel::Imaging {

// The context's child of that class, made (as `Resource(&context)`) when it has none. The classes carry no
// meta-object of their own, so they are told apart by their C++ type.
template <typename Resource>
Resource* resourceOfContext(QOpenGLContext& context)
{
    for (QObject* child : context.children()) {
        if (auto* resource = dynamic_cast<Resource*>(child))
            return resource;
    }
    return new Resource(&context);
}

} // namespace Orbel::Imaging
