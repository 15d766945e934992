#include "TemplateArray.hpp"

#include <cstdlib>
#include <cxxabi.h>

#include "IException.hpp"

namespace template_array_detail {

std::string elementTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

void throwOutOfMemory(const std::string& functionText, unsigned long line)
{
    throwAt(IOutOfMemory("Out of Memory", 13, IException::unrecoverable),
            IExceptionLocation("COMMON\\INCLUDE\\templary", functionText.c_str(), line));
}

} // namespace template_array_detail
