/*
 * Compares and assembles ordered lists of shared cache values, leaving equality at each position
 * to the values' own virtual compare.
 */
#include "Imaging/Models/ImageModelCacheSignature.h"

#include "Imaging/Models/ImageModelCacheValue.h"

namespace Orbel::Imaging {

bool ImageModelCacheSignature::compare(const ImageModelCacheSignature& other) const
{
    if (m_values.size() != other.m_values.size())
        return false;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // The argument's value is the receiver, so swapping the two signatures can change the
        // result where tolerances apply. Each stored pointer must be non-null, as the call goes
        // straight through it.
        if (!other.m_values[i]->compare(m_values[i]))
            return false;
    }
    return true;
}

ImageModelCacheSignature& ImageModelCacheSignature::operator<<(const ImageModelCacheSignature& other)
{
    m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end());
    return *this;
}

void ImageModelCacheSignature::append(const boost::shared_ptr<ImageModelCacheValue>& value)
{
    m_values.push_back(value);
}

bool ImageModelCacheSignature::holdsFailValue() const
{
    // Stops at the first fail value; an empty signature holds none.
    for (const auto& value : m_values) {
        if (boost::dynamic_pointer_cast<ImageModelCacheFailValue>(value))
            return true;
    }
    return false;
}

} // namespace Orbel::Imaging
