// libFuzzer entry: bytes opened as a keyed archive and read as a document reader would.
#include "KeyedArchiveReading.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void quietKeyedFuzzerLog(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QtMessageHandler previous = qInstallMessageHandler(quietKeyedFuzzerLog);
    (void)previous;
    Kinemora::Platform::readEveryKeyedValue(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(qMin<std::size_t>(size, 1 << 24))));
    return 0;
}
