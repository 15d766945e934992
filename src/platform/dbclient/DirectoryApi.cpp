// The product's directory calls: straight to the scan over the ODBC data sources.
#include "DirectoryApi.hpp"

#include "OdbcDirectory.hpp"

namespace admin {

#define TALMORAN_FORWARD_DIRECTORY_CALL(name, parameters, arguments)                                         \
    std::int32_t name parameters                                                                             \
    {                                                                                                        \
        return real::name arguments;                                                                         \
    }
TALMORAN_DIRECTORY_CALLS(TALMORAN_FORWARD_DIRECTORY_CALL)
#undef TALMORAN_FORWARD_DIRECTORY_CALL

} // namespace admin
