#include "ICollections.hpp"

#if defined(__FILE_NAME__)
#define COLLECTIONS_FILE __FILE_NAME__
#else
#define COLLECTIONS_FILE __FILE__
#endif

namespace classlib_detail {
void throwPositionInvalid(const char* function)
{
    throwAt(IPositionInvalidException("The position is not valid.", 0, IException::recoverable),
            IExceptionLocation(COLLECTIONS_FILE, function, __LINE__));
}
void throwNotContainsKey(const char* function)
{
    throwAt(INotContainsKeyException("The collection does not contain an element with the key.", 0,
                                     IException::recoverable),
            IExceptionLocation(COLLECTIONS_FILE, function, __LINE__));
}
void throwCursorInvalid(const char* function)
{
    throwAt(ICursorInvalidException("The cursor is not valid.", 0, IException::recoverable),
            IExceptionLocation(COLLECTIONS_FILE, function, __LINE__));
}
} // namespace classlib_detail
