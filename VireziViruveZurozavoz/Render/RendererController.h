#pragma once
// Whom a render job reports to: its progress, its result, and the requests of the job's owner, which
// arrive as input lines ("Cancel").
// Thread contract: called on the job's thread; an implementation that is fed from another thread
// locks its own queue.
#include <string>

namespace Orbel::Rendering {

class RendererController {
public:
    virtual ~RendererController() = default;

    // The fraction of the job done, 0 to 1.
    virtual void progress(float fraction) = 0;
    // The job ended with a result other than 0.
    virtual void error(unsigned int code) = 0;
    // The job wrote the movie.
    virtual void success() = 0;
    // Takes the next waiting input line; false, leaving the line as it was, when none is waiting.
    virtual bool getInput(std::string& line) = 0;
};

} // namespace Orbel::Rendering
