#include "core/Icu.h"

#include "core/Utf8.h"

#include <dlfcn.h>

// ICU renames every function by its version (ucal_open_72): the header's
// macro gives the name the library exports.
#define TARVIN_ICU_EXPORTED_NAME(name) TARVIN_ICU_QUOTE(name)
#define TARVIN_ICU_QUOTE(name) #name

const IcuLibrary& icuLibrary()
{
    static const IcuLibrary library = [] {
        IcuLibrary functions;
        void* handle = ::dlopen(TARVIN_ICU_I18N_NAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return functions;
        bool all = true;
#define TARVIN_ICU_BIND(name)                                                                                          \
    all = all && (functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, TARVIN_ICU_EXPORTED_NAME(name))));
        TARVIN_ICU_FUNCTIONS(TARVIN_ICU_BIND)
#undef TARVIN_ICU_BIND
        functions.loaded = all;
        return functions;
    }();
    return library;
}

std::u16string utf16Of(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::string utf8Of(std::u16string_view text)
{
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        appendUtf8(utf8, c);
    }
    return utf8;
}
