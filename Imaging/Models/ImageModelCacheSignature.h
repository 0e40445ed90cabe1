#pragma once
// What identifies the pixels of an image model for the model cache: the typed values its graph appended,
// in order. Copies share the values.
// Thread contract: a value; one thread at a time.
#include <boost/shared_ptr.hpp>

#include <vector>

namespace Orbel::Imaging {

class ImageModelCacheValue;

class ImageModelCacheSignature {
public:
    // Equal when both hold as many values and, position by position, the argument's value compares equal
    // to this one's (the argument's value decides, with its own tolerance). Two empty signatures are equal.
    bool compare(const ImageModelCacheSignature& other) const;

    // Appends every value of the argument.
    ImageModelCacheSignature& operator<<(const ImageModelCacheSignature& other);
    void append(const boost::shared_ptr<ImageModelCacheValue>& value);

    // True when a value can never compare equal (a model without a signature of its own).
    bool holdsFailValue() const;

    const std::vector<boost::shared_ptr<ImageModelCacheValue>>& values() const { return m_values; }

private:
    std::vector<boost::shared_ptr<ImageModelCacheValue>> m_values;
};

} // namespace Orbel::Imaging
