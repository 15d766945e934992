// The block allocation of TemplateArray, alone in this file so that a test program
// that defines both functions itself links in none of this.
#include "TemplateArray.hpp"

namespace template_array_detail {

void* allocateBlock(std::size_t bytes)
{
    return ::operator new[](bytes);
}

void freeBlock(void* block) noexcept
{
    ::operator delete[](block);
}

} // namespace template_array_detail
