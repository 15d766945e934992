/*
 * Reports a failed allocation for the array template, naming the element type readably in the
 * exception's function text.
 */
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
    // The demangled text is a malloc block, already copied into name; freeing null is harmless.
    std::free(demangled);
    return name;
}

void throwOutOfMemory(const std::type_info& element, const ReportSite& where)
{
    const std::string name = elementTypeName(element);
    std::string signature = where.function;
    // Only the first '%' is replaced: "resize(%)" for char ends up as
    // "TemplateArray<char>::resize(char)".
    if (const std::size_t at = signature.find('%'); at != std::string::npos) signature.replace(at, 1, name);
    const std::string function = "TemplateArray<" + name + ">::" + signature;
    throwAt(IOutOfMemory("Out of Memory", 13, IException::unrecoverable),
            IExceptionLocation(where.file, function.c_str(), where.line));
}

} // namespace template_array_detail
