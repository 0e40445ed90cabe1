#pragma once
// One named movie format a render panel offers; its identity is its format's identifier.
// Thread contract: main thread only.
#include <boost/shared_ptr.hpp>

#include "OrbelFoundation/String.h"

namespace Orbel::Rendering {

class MovieFormat;

struct MovieFormatPreset {
    MovieFormatPreset(const boost::shared_ptr<MovieFormat>& movieFormatValue, const Foundation::String& nameValue)
        : movieFormat(movieFormatValue)
        , name(nameValue)
    {
    }

    boost::shared_ptr<MovieFormat> movieFormat;
    // Shown to the user.
    Foundation::String name;
};

} // namespace Orbel::Rendering
