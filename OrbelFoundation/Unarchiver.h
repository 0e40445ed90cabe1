#pragma once
// Parses archive bytes into a read-only tree. Malformed input (bad XML, nesting deeper than
// maximumDepth, undeclared entities) is reported on the debug channel as "Unarchiver xml error: ..."
// and leaves an empty document whose root has no name, no value and no children.
// Thread contract: one thread at a time.
#include <boost/shared_ptr.hpp>

#include <memory>

namespace Orbel::Foundation {

class Data;
class UnarchiverNode;

class Unarchiver {
public:
    // Far deeper than any model; deeper input is refused rather than risking the stack.
    static constexpr int maximumDepth = 1000;

    explicit Unarchiver(const Data& data);
    ~Unarchiver();

    boost::shared_ptr<UnarchiverNode> root() const;

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;
};

} // namespace Orbel::Foundation
