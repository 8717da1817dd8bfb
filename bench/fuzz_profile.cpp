// libFuzzer target for the settings file reader and writer: any content
// reads without a crash or a read past its end, and a value written reads back.
#include "system/Profile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* key : {"x", "y", "onTop"})
        (void)profileInt(content, QStringLiteral("Location"), QString::fromLatin1(key), 20);
    const QByteArray written = profileWithString(content, QStringLiteral("Options"), QStringLiteral("onTop"), QStringLiteral("-17"));
    if (profileInt(written, QStringLiteral("Options"), QStringLiteral("onTop"), 1) != -17)
        std::abort();
    return 0;
}
