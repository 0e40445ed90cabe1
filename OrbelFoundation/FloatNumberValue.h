#pragma once
// A shared float with a change signal, for values that several views share (the timeline zoom).
// Always owned by a shared pointer. Thread contract: main thread only; the signal is emitted on the
// thread that calls setValue.
#include <memory>

#include <boost/signals2/signal.hpp>

namespace Orbel::Foundation {

class FloatNumberValue : public std::enable_shared_from_this<FloatNumberValue> {
public:
    using ValueChangedSignal = boost::signals2::signal<void(std::shared_ptr<FloatNumberValue>)>;

    FloatNumberValue();

    float value() const;
    // Emits the change signal unless the value compares equal to the stored one (so NaN always emits).
    void setValue(float value);

    ValueChangedSignal& valueChangedSignal();

private:
    float m_float_value;
    ValueChangedSignal m_value_changed_signal;
};

} // namespace Orbel::Foundation
